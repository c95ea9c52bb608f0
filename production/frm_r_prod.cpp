#include "production/frm_r_prod.h"

#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/traspaso_produccion.h"
#include "production/reporte_orden_produccion.h"

#include <QPushButton>

namespace morvel {

namespace {

const QString kAplicacion = QStringLiteral("Melquin");
const QString kSeccion = QStringLiteral("RepProd");
const QString kClave = QStringLiteral("Col1");

VarianteReporte variante_r_prod() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRProd");
    v.titulo = QStringLiteral("Reporte Producción");
    v.modulo = QStringLiteral("Producción");
    v.dialogo = true;
    v.etiqueta_empresa = false;
    v.construir_al_cargar = true;
    v.bloquear = false;
    return v;
}

}  // namespace

FrmRProd::FrmRProd(QWidget* padre)
    : MarcoReporte(
          variante_r_prod(),
          [](MarcoReporte&, Hoja& h) {
              bool encontrada = false;
              // (the stored height of row 1 goes with the order's block, also when the entries
              // fail after it)
              const auto alto_guardado = [&] {
                  double alto = 0;
                  if (encontrada && leer_numero_regional(leer_ajuste(kAplicacion, kSeccion, kClave).toString(), alto) && alto > 0)
                      h.set_alto_fila(1, alto);
              };
              try {
                  llenar_reporte_orden_produccion(h, traspaso_produccion().produccion_orden_numero, &encontrada);
              } catch (...) {
                  alto_guardado();
                  throw;
              }
              alto_guardado();
          },
          padre) {
    if (cmdImprimir) connect(cmdImprimir, &QPushButton::pressed, this, &FrmRProd::guardar_alto_fila);
    terminar_carga();
}

void FrmRProd::guardar_alto_fila() {
    guardar_ajuste(kAplicacion, kSeccion, kClave, formatear_decimales(hoja().alto_fila(1), 2));
}

}  // namespace morvel
