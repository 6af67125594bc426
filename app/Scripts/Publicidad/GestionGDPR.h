#pragma once
// Asks, once when its screen starts, for the person's consent information, and has the consent
// form shown where it is required. Failures are logged as the service reports them.
#include "engine/core/Component.h"

#include "services/consent/Consent.h"

#include <optional>

class GestionGDPR : public engine::Component {
 public:
  static void Registrar();

 protected:
  void OnStart() override;

 private:
  void OnConsentInfoUpdated(std::optional<consent::Failure> consentError);
  void OnConsentFormDone(std::optional<consent::Failure> formError);
};
