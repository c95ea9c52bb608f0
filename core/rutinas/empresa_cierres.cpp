#include "core/rutinas/empresa_cierres.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/sellos_asiento.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "core/numeros.h"

namespace morvel {

namespace {

// The column of the company row: nullopt when there is no row.
std::optional<QVariant> columna_empresa(const QString& columna) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT %1 FROM empresa").arg(columna));
    if (rs.eof()) return std::nullopt;
    return rs.campo(0);
}

QString verdadero() { return QString::number(sesion().dialecto_verdadero); }

QDate maximo_fecha(const QString& sql, const QVariantList& valores = {}) {
    Recordset rs;
    rs.abrir(sql, valores);
    return rs.eof() ? QDate() : a_fecha(rs.campo(0));
}

}  // namespace

bool leer_opcion_empresa(const QString& columna) {
    try {
        auto v = columna_empresa(columna);
        if (!v) return false;
        if (v->isNull()) throw ErrorBD(texto_uso_no_valido_null());
        return a_bandera(*v);
    } catch (const ErrorBD& e) {
        if (e.conexion_perdida()) throw;
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
}

int leer_entero_empresa(const QString& columna) {
    try {
        auto v = columna_empresa(columna);
        if (!v) return 0;
        if (v->isNull()) throw ErrorBD(texto_uso_no_valido_null());
        return a_entero(*v);
    } catch (const ErrorBD& e) {
        if (e.conexion_perdida()) throw;
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

QString leer_texto_empresa(const QString& columna) {
    try {
        auto v = columna_empresa(columna);
        return v ? a_texto(*v) : QString();
    } catch (const ErrorBD& e) {
        if (e.conexion_perdida()) throw;
        mostrar_advertencia(QString(), e.mensaje());
        return QString();
    }
}

QString validar_fecha_ultimo_cierre_adm(const QDate& fecha) {
    traspaso().mensaje_error.clear();
    QDate limite = hoy();
    const QDate ultimo = maximo_fecha(QStringLiteral("SELECT MAX(ca_fecha) FROM cierre_adm"));
    if (ultimo.isValid()) limite = ultimo;
    if (fecha > limite) {
        traspaso().mensaje_error = QStringLiteral("La fecha seleccionada es mayor al ultimo cierre");
        return traspaso().mensaje_error;
    }
    return QString();
}

// The first row of the month decides: closed when its flag is 0, open for any other value (Null
// included); a month without rows is open.
static bool mes_abierto(const QDate& fecha, const char* columna) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT ca_activo, ca_contable, ca_fecha FROM cierre_adm WHERE MONTH(ca_fecha) = ? AND YEAR(ca_fecha) = ?"),
             {fecha.month(), fecha.year()});
    if (rs.eof()) return true;
    const QVariant v = rs.campo(QLatin1String(columna));
    return v.isNull() || a_doble(v) != 0;
}

bool esta_abierto_mes_administrativo(const QDate& fecha) { return mes_abierto(fecha, "ca_activo"); }
bool esta_abierto_mes_contable(const QDate& fecha) { return mes_abierto(fecha, "ca_contable"); }

QDate buscar_fecha_ultimo_cierre_contable() {
    try {
        const QDate d = maximo_fecha(QStringLiteral("SELECT MAX(as_fecha) FROM enc_asiento WHERE as_cierre = ") + verdadero());
        return d.isValid() ? d : QDate(1900, 1, 1);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return QDate(1899, 12, 30);  // the zero date value
    }
}

bool es_fecha_posterior_cierre_contable(const QDate& fecha) {
    const QDate cierre = buscar_fecha_ultimo_cierre_contable();
    empresa().fecha_ultimo_cierre_contable = cierre;
    return fecha > cierre;
}

bool es_fecha_posterior_cierre_contable(const QDateTime& momento) {
    const QDate cierre = buscar_fecha_ultimo_cierre_contable();
    empresa().fecha_ultimo_cierre_contable = cierre;
    return momento > QDateTime(cierre, QTime(0, 0));
}

bool existe_cierre_contable_fecha(const QDate& fecha) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT * FROM enc_asiento WHERE as_cierre = %1 AND DATE(as_fecha) = ?").arg(verdadero()), {fecha});
        return !rs.eof();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
}

bool existe_venta_posterior(const QDate& fecha, const QString& tipo) {
    Recordset rs;
    rs.abrir(primera_fila(QStringLiteral("* FROM encventa WHERE DATE(fecha_emision) > ? AND tipo_doc = ?")), {fecha, tipo});
    return !rs.eof();
}

QDate ultima_fecha_venta_fiscal(const QDate& fecha, const QString& tipo) {
    Q_UNUSED(tipo);
    const QDate d = maximo_fecha(QStringLiteral("SELECT MAX(encventa.fecha_emision) FROM encventa INNER JOIN tipo_doc "
                                                "ON encventa.tipo_doc = tipo_doc.td_tipo WHERE tipo_doc.td_fiscal = ") +
                                 verdadero());
    return d.isValid() ? d : fecha;
}

QDate ultima_fecha_comprobante_retencion(int tipo) {
    const QDate inicio(2000, 1, 1);
    const char* columnas[][2] = {{"fecha_islr", "nro_comp_islr"}, {"fecha_iva", "nro_comp_iva"}, {"fecha_islr2", "nro_comp_islr2"}};
    if (tipo < 0 || tipo > 2) return inicio;
    try {
        const QDate d = maximo_fecha(QStringLiteral("SELECT MAX(%1) FROM enccompra WHERE %2 <> '' AND %2 IS NOT NULL")
                                         .arg(QLatin1String(columnas[tipo][0]), QLatin1String(columnas[tipo][1])));
        return d.isValid() ? d : inicio;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return inicio;
    }
}

bool tiene_asiento_contable_documento(const QString& tipo, QString& numero, int clase, const QString& proveedor,
                                      bool por_control, const QDate& fecha) {
    if (numero == QLatin1String("(Nuevo)")) numero = QStringLiteral("0");
    const SelloAsiento sello = sello_documento(clase);
    if (sello.tabla.isEmpty()) return false;
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(sello.columna, sello.tabla);
    QVariantList v;
    const Traspaso& t = traspaso();
    switch (clase) {
    case 1:
        if (por_control) {
            sql += QStringLiteral("tipo_doc = ? AND numcontrol = ? AND DATE(fecha_emision) = ?");
            v = {tipo, a_doble(numero), fecha};
        } else {
            sql += QStringLiteral("tipo_doc = ? AND numero = ?");
            v = {tipo, a_doble(numero)};
        }
        break;
    case 2:
        sql += QStringLiteral("tipo_doc = ? AND numero = ? AND codprov = ?");
        v = {tipo, numero, proveedor};
        break;
    case 3:
    case 4:
        sql += QStringLiteral("id_mov = ?");
        v = {a_doble(numero)};
        break;
    case 5:
        sql += QStringLiteral("%1 IS NOT NULL AND DATE(fecha_inicio) = ? AND DATE(fecha_fin) = ? AND id_proceso = ?")
                   .arg(sello.columna);
        v = {t.fecha_reporte, t.fecha_reporte_hasta, int(t.nomina_proceso)};
        if (t.nomina_modo > 0) { sql += QStringLiteral(" AND id_nomina = ?"); v << int(t.nomina_modo); }
        if (t.trabajador_id > 0) { sql += QStringLiteral(" AND id_trabajador = ?"); v << t.trabajador_id; }
        break;
    case 6:
        sql += QStringLiteral("mi_id = ? AND mi_cod_alm = ?");
        v = {a_doble(tipo), a_doble(numero)};
        break;
    default:
        return false;
    }
    Recordset rs;
    rs.abrir(sql, v);
    if (rs.eof()) return false;
    return es_marca_asiento(rs.campo(0));
}

}  // namespace morvel
