// The helpers that the header writers, the line writers, the checks and the save of a sales
// document share between their files.
#pragma once

#include "core/ajustes_empresa.h"
#include "core/numeros.h"
#include "sales/guardar_venta.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace morvel {

class Conexion;

namespace venta_interna {

inline QString texto(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }
inline QString monto(double v) { return formatear_numero(v, empresa().formato_numero); }

// The texts a sale's check and save write are checked against their columns.
void leer_limites_venta(Conexion& c);
void columnas_comunes(const EncabezadoVenta& e, QStringList* columnas, QVariantList& valores, bool reescritura = false);
// The figures the sales form's save writes beyond the header writer's columns: the modality,
// shipping address, seal, factor, external seller, driver and consignment (the part at the
// additional rate, columnas_tasa_adicional, goes with them where the save's options ask for it).
void columnas_complemento(const EncabezadoVenta& e, QStringList& columnas, QVariantList& valores);
void insertar_encabezado(EncabezadoVenta& e, const HechosTipoVenta& h, bool complemento = false, const QStringList& columnas_extra = {},
                         const QVariantList& valores_extra = {});
void completar_registro(const EncabezadoVenta& e, bool orden_produccion);
// A new production order's header: "APROBADO", approved on its issue date when it has no date.
void aprobar_orden_produccion(const EncabezadoVenta& e);
void marcar_nro_control(const EncabezadoVenta& e, const HechosTipoVenta& h, const QString& serie_sin_pool = QString(),
                        const QString& contador = QString());
// The rewrite of a stored header (by type and number) with the columns a registration shares,
// the declaration date when given, and with `con_usuario` the session's user where the row has
// none; the rows it matched.
int reescribir_encabezado(const EncabezadoVenta& e, bool con_usuario);
bool guardar_encabezado(EncabezadoVenta& e, bool solo_insertar, bool marcar_control, const HechosTipoVenta* conocidos);
int escribir_renglon(const FilaRenventa& f, bool cirugia, bool leer_id = true);

}  // namespace venta_interna

}  // namespace morvel
