#include "purchases/anticipos_proveedor.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/valores.h"

namespace morvel {

namespace {

std::vector<AnticipoDocumento> leer(const QString& sql, const QVariantList& v, bool sin_pagar) {
    std::vector<AnticipoDocumento> r;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        if (sin_pagar && rs.entero(QStringLiteral("pagos")) > 0) continue;
        AnticipoDocumento d;
        d.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
        d.numero = rs.texto(QStringLiteral("numero"));
        d.codprov = rs.texto(QStringLiteral("codprov"));
        d.fecha_emision = rs.fecha(QStringLiteral("fecha_emision"));
        d.rif = rs.texto(QStringLiteral("tipo")) + QLatin1Char('-') + rs.texto(QStringLiteral("codcli"));
        d.proveedor = rs.texto(QStringLiteral("nombre"));
        d.comentarios = rs.texto(QStringLiteral("comentarios"));
        d.status = rs.texto(QStringLiteral("status"));
        d.user_apr = rs.texto(QStringLiteral("user_apr"));
        d.fecha_apr = rs.fecha(QStringLiteral("fecha_apr"));
        d.total = rs.doble(QStringLiteral("total"));
        d.anticipo = rs.doble(QStringLiteral("anticipo"));
        r.push_back(d);
    }
    return r;
}

const QString kColumnas = QStringLiteral("SELECT e.tipo_doc, e.numero, e.codprov, e.fecha_emision, e.tipo, e.codcli, e.comentarios, e.status, "
                                         "e.user_apr, e.fecha_apr, e.total, e.anticipo, p.nombre");

void filtro_fechas(QString& sql, QVariantList& v, const std::optional<QDate>& desde, const std::optional<QDate>& hasta) {
    if (desde && desde->isValid()) {
        sql += QStringLiteral(" AND e.fecha_apr >= ?");
        v << *desde;
    }
    if (hasta && hasta->isValid()) {
        sql += QStringLiteral(" AND e.fecha_apr <= ?");
        v << *hasta;
    }
}

}  // namespace

std::vector<AnticipoDocumento> consultar_anticipos(int estado, const std::optional<QDate>& desde, const std::optional<QDate>& hasta) {
    QString sql = kColumnas + QStringLiteral(" FROM enccompra e INNER JOIN proveedor p ON p.codprov = e.codprov WHERE e.anticipo > 0");
    QVariantList v;
    if (estado == 0) {
        sql += QStringLiteral(" AND e.tipo_doc = e.tipo_doca AND e.aprobado = 0");
    } else {
        sql += QStringLiteral(" AND e.aprobado = ?");
        v << int(sesion().dialecto_verdadero);
        filtro_fechas(sql, v, desde, hasta);
    }
    sql += QStringLiteral(" ORDER BY e.fecha_emision");
    return leer(sql, v, false);
}

std::vector<AnticipoDocumento> consultar_anticipos_aprobados(const std::optional<QDate>& desde, const std::optional<QDate>& hasta) {
    QString sql = kColumnas +
                  QStringLiteral(", (SELECT COUNT(*) FROM ren_cxp r WHERE r.tipo_doc = e.tipo_doc AND r.numero = e.numero AND "
                                 "r.codprov = e.codprov AND r.monto <> 0) AS pagos FROM enccompra e INNER JOIN proveedor p ON "
                                 "p.codprov = e.codprov WHERE e.anticipo <> 0 AND e.aprobado = ?");
    QVariantList v{int(sesion().dialecto_verdadero)};
    filtro_fechas(sql, v, desde, hasta);
    sql += QStringLiteral(" ORDER BY e.codprov, e.fecha_emision, e.tipo_doc, e.numero");
    return leer(sql, v, true);
}

int aprobar_anticipos(const std::vector<AnticipoDocumento>& documentos, bool aprobar) {
    Conexion& c = conexion();
    const int verdadero = sesion().dialecto_verdadero;
    return unidad_de_trabajo(c, [&] {
        int n = 0;
        for (const AnticipoDocumento& d : documentos) {
            if (aprobar)
                n += c.ejecutar(QStringLiteral("UPDATE enccompra SET aprobado = ?, fecha_apr = ?, user_apr = ? WHERE tipo_doc = ? AND "
                                               "numero = ? AND codprov = ? AND aprobado = 0"),
                                {verdadero, hoy(), sesion().usuario_nombre, d.tipo_doc, d.numero, d.codprov});
            else
                n += c.ejecutar(QStringLiteral("UPDATE enccompra SET aprobado = 0, fecha_apr = NULL, user_apr = ? WHERE tipo_doc = ? AND "
                                               "numero = ? AND codprov = ? AND aprobado = ?"),
                                {sesion().usuario_nombre, d.tipo_doc, d.numero, d.codprov, verdadero});
        }
        return n;
    });
}

bool cambiar_porcentaje_anticipo(const AnticipoDocumento& d, const QString& porcentaje_anterior, double porcentaje) {
    if (porcentaje < 1 || porcentaje > 100) return false;
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("UPDATE enccompra SET anticipo = ? WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                   {porcentaje, d.tipo_doc, d.numero, d.codprov});
        registrar_auditoria(c, sesion().usuario_nombre,
                            QStringLiteral("Actualizó el porcentaje del documento ") + d.tipo_doc + QLatin1Char(' ') + d.numero +
                                QStringLiteral(" de ") + porcentaje_anterior + QStringLiteral(" a ") + numero_editable(porcentaje),
                            QStringLiteral("Movimientos"));
    });
    return true;
}

double preparar_pago_anticipos(const std::vector<AnticipoDocumento>& documentos) {
    auto& lista = contexto_menu().retenciones_documento;
    lista.assign(1, QVariantMap{});
    double suma = 0;
    for (const AnticipoDocumento& d : documentos) {
        // the amount as the list shows it (rounded to the amount mask's decimals)
        const double monto = a_numero(formatear_numero(d.solicitado(), empresa().formato_numero));
        QVariantMap& r = lista.back();
        r.insert(QStringLiteral("documento"), d.tipo_doc + QLatin1Char(';') + d.numero + QLatin1Char(';') + d.codprov);
        r.insert(QStringLiteral("descripcion"), QStringLiteral("Anticipo a documento ") + d.tipo_doc + QLatin1Char(' ') + d.numero);
        r.insert(QStringLiteral("monto"), monto);
        lista.push_back(QVariantMap{});
        suma += monto;
    }
    return suma;
}

}  // namespace morvel
