/*
 * Keeps no copy of the choice: a tap flips the value held by CartasInvertidas, and the mark is
 * drawn from that value both at start and after each tap.
 */
#include "Scripts/OpcionCartasInvertidas.h"

#include "Scripts/CartasInvertidas.h"
#include "Scripts/Herramientas.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

void OpcionCartasInvertidas::OnCreate() { sonido_boton = Herramientas::BuscarSonidoBoton(); }

void OpcionCartasInvertidas::OnStart() { MostrarMarca(); }

void OpcionCartasInvertidas::MostrarMarca() {
  if (marca) marca->SetActive(CartasInvertidas::Activadas());
}

void OpcionCartasInvertidas::BotonCartasInvertidas() {
  Herramientas::ActivarSonido(sonido_boton);
  CartasInvertidas::Activar(!CartasInvertidas::Activadas());
  // Has to follow the flip: MostrarMarca reads the value afresh, so an earlier call would leave
  // the mark on the old choice.
  MostrarMarca();
}

void OpcionCartasInvertidas::Registrar() {
  engine::Registry::Define<OpcionCartasInvertidas>("OpcionCartasInvertidas")
      .Field("marca", &OpcionCartasInvertidas::marca)
      .Op("BotonCartasInvertidas", &OpcionCartasInvertidas::BotonCartasInvertidas);
}
