#pragma once
// The language of the label on a shown house advert ("Advertisement"). It follows the interface
// language the person chose, which only the app knows: the app hands in how to read it. Until it
// does, the device's language. Main thread.
#include <functional>
#include <string>

namespace ads {
// `current` gives a language code ("es", "en", "fr"...); nullptr returns to the device's language.
void UseLabelLanguage(std::function<std::string()> current);
std::string LabelLanguage();
}  // namespace ads
