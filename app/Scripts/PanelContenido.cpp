/*
 * Gives a scroll area the height its label needs, and leaves it untouched when either reference is
 * missing.
 */
#include "Scripts/PanelContenido.h"

#include "engine/core/Registry.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRect.h"

#include <cmath>

void PanelContenido::AjustarPanelContenido() {
  if (!contentRect || !texto) return;
  const float x = contentRect->SizeDelta().x;
  const float alto = texto->PreferredHeight();
  engine::LayoutRect* rect_texto = texto->GetComponent<engine::LayoutRect>();
  // The sign of the offset is dropped so that it always adds height: a label 300 high at y = -20
  // gives 320. A label without a LayoutRect counts as offset 0.
  const float desplazamiento = rect_texto ? std::fabs(rect_texto->AnchoredPosition().y) : 0.0f;
  contentRect->SetSizeDelta({x, alto + desplazamiento});
}

void PanelContenido::Registrar() {
  engine::Registry::Define<PanelContenido>("PanelContenido")
      .Field("contentRect", &PanelContenido::contentRect)
      .Field("texto", &PanelContenido::texto);
}
