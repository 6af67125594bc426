/*
 * Chains the consent steps through callbacks: a refresh without error leads on to the form, an
 * error ends the chain in the log, and the form's own result matters only when it failed.
 */
#include "Scripts/Publicidad/GestionGDPR.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"

void GestionGDPR::OnStart() {
  consent::CheckOptions parametros;
  // The result may arrive after the component is gone, so the callback tests this token before
  // using the captured pointer.
  std::weak_ptr<void> life = Life();
  consent::Status::Refresh(parametros, [this, life](std::optional<consent::Failure> e) {
    if (!life.expired()) Guarded("OnConsentInfoUpdated", [&] { OnConsentInfoUpdated(std::move(e)); });
  });
}

void GestionGDPR::OnConsentInfoUpdated(std::optional<consent::Failure> consentError) {
  if (consentError) {
    engine::Log::Error(consentError->ToString());
    return;
  }
  std::weak_ptr<void> life = Life();
  consent::Form::AskIfNeeded([this, life](std::optional<consent::Failure> e) {
    if (!life.expired()) Guarded("consent form", [&] { OnConsentFormDone(std::move(e)); });
  });
}

void GestionGDPR::OnConsentFormDone(std::optional<consent::Failure> formError) {
  if (formError) engine::Log::Error(formError->ToString());
}

void GestionGDPR::Registrar() { engine::Registry::Define<GestionGDPR>("GestionGDPR"); }
