/*
 * Keeps one reader for the whole process and calls it afresh on each request, so a changed
 * language shows in the next label.
 */
#include "services/ads/LabelLanguage.h"

#include "engine/core/Device.h"

namespace ads {
namespace {
std::function<std::string()>& Current() {
  static std::function<std::string()> current;
  return current;
}
}  // namespace

void UseLabelLanguage(std::function<std::string()> current) { Current() = std::move(current); }

std::string LabelLanguage() { return Current() ? Current()() : engine::Device::Language(); }
}  // namespace ads
