#include "core/negocio/sedes.h"

#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/traspaso.h"

#include <QComboBox>

namespace morvel {

void cargar_sucursales(QComboBox* lista)
{
    lista->clear();
    lista->addItem(QStringLiteral("(Seleccione Sucursal)"), 0);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT cam_id, cam_des FROM campus ORDER BY cam_id"));
    for (; !rs.eof(); rs.siguiente())
        lista->addItem(rs.texto(QStringLiteral("cam_des")), rs.entero(QStringLiteral("cam_id")));
    lista->setCurrentIndex(0);
}

void actualizar_sucursal_registro()
{
    const Traspaso& t = traspaso();
    const int sede = sesion().usuario_sede;
    const QString& m = t.modulo_documento;
    QString sql;
    QVariantList valores{sede};
    if (m == QLatin1String("VE")) {
        sql = QStringLiteral("UPDATE encventa SET campus = ? WHERE tipo_doc = ? AND numero = ?");
        valores << t.documento_dato_compra << t.documento_dato_compra2;
    } else if (m == QLatin1String("CO")) {
        sql = QStringLiteral("UPDATE enccompra SET campus = ? WHERE tipo_doc = ? AND numero = ? AND codprov = ?");
        valores << t.documento_dato_compra << t.documento_dato_compra2 << t.documento_dato_compra3;
    } else if (m == QLatin1String("BI")) {
        sql = QStringLiteral("UPDATE enc_cxc SET campus = ? WHERE id_mov = ?");
        valores << t.documento_dato_compra;
    } else if (m == QLatin1String("BE")) {
        sql = QStringLiteral("UPDATE enc_cxp SET campus = ? WHERE id_mov = ?");
        valores << t.documento_dato_compra;
    } else if (m == QLatin1String("AL")) {
        sql = QStringLiteral("UPDATE enc_mov_inv SET campus = ? WHERE mi_id = ? AND mi_cod_alm = ?");
        valores << t.documento_dato_compra << t.documento_dato_compra2;
    } else if (m == QLatin1String("AS")) {
        sql = QStringLiteral("UPDATE enc_asiento SET campus = ? WHERE as_id = ?");
        valores << t.documento_dato_compra;
    } else {
        return;
    }
    conexion().ejecutar(sql, valores);
}

}  // namespace morvel
