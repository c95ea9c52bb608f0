#include "core/rutinas/numeros_control.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/numeros.h"
#include "core/rutinas/sql_comun.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

namespace morvel {

namespace {

// The counter of the type itself, locked for the rest of the transaction on MariaDB.
int contador_control_tipo_doc(const QString& tipo) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT MAX(td_nro_control) FROM tipo_doc WHERE td_tipo = ?") + bloqueo_lectura(), {tipo});
    return rs.eof() ? 0 : a_entero(rs.campo(0));
}

// Takes the next number of the counter; on the first attempt `aplica_leida` (when given) is the
// type's td_aplica already read, and `contador_leido` (when given) the type's own counter read
// with it (taken when the type keeps its own counter; the update checks it still holds).
int tomar_contador_control(QString& tipo, const QString* aplica_leida, const int* contador_leido = nullptr) {
    for (int intento = 0; intento < 100; ++intento) {
        int actual;
        if (intento == 0 && aplica_leida) {
            const bool propio = aplica_leida->trimmed().isEmpty();
            if (!propio) tipo = *aplica_leida;
            actual = propio && contador_leido ? *contador_leido : contador_control_tipo_doc(tipo);
        } else {
            actual = nro_control_actual_tipo_doc(tipo);
        }
        const int nuevo = actual + 1;
        if (conexion().ejecutar(QStringLiteral("UPDATE tipo_doc SET td_nro_control = ? WHERE td_tipo = ? AND COALESCE(td_nro_control, 0) = ?"),
                                {nuevo, tipo, actual}) > 0)
            return nuevo;
    }
    throw ErrorBD(QStringLiteral("No se pudo tomar el número de control del tipo %1").arg(tipo));
}

}  // namespace

int nro_control_actual_tipo_doc(QString& tipo, bool exigir_tipo) {
    {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT td_aplica FROM tipo_doc WHERE td_tipo = ?"), {tipo});
        // (read at the end of the rows, the type's field fails as there is no current record)
        if (!rs.eof() || exigir_tipo) {
            const QString aplica = rs.texto(QStringLiteral("td_aplica"));
            if (!aplica.trimmed().isEmpty()) tipo = aplica;
        }
    }
    return contador_control_tipo_doc(tipo);
}

int buscar_nro_control_libre_serie(QString& serie) {
    try {
        if (!es_tipo_doc_control_independiente(serie)) serie = traspaso().documento_tipo;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT MIN(td_nro) FROM tipo_doc_nro WHERE td_serie = ? AND td_numero IS NULL"), {serie});
        return rs.eof() ? 0 : a_entero(rs.campo(0));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

bool existe_serie_nro_control_actual() {
    try {
        Recordset rs;
        rs.abrir(primera_fila(QStringLiteral("* FROM tipo_doc_nro WHERE td_serie = ?")), {traspaso().documento_tipo});
        return !rs.eof();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
}

int tomar_nro_control_serie(const QString& serie, const QString& numero_documento) {
    for (int intento = 0; intento < 100; ++intento) {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT MIN(td_nro) FROM tipo_doc_nro WHERE td_serie = ? AND td_numero IS NULL") + bloqueo_lectura(), {serie});
        const int n = rs.eof() ? 0 : a_entero(rs.campo(0));
        rs.cerrar();
        if (n == 0) return 0;
        // the number is ours only when nobody marked it in between
        if (conexion().ejecutar(QStringLiteral("UPDATE tipo_doc_nro SET td_numero = ? WHERE td_serie = ? AND td_nro = ? AND td_numero IS NULL"),
                                {numero_documento, serie, n}) > 0)
            return n;
    }
    throw ErrorBD(QStringLiteral("No se pudo tomar un número de control de la serie %1").arg(serie));
}

int tomar_nro_control_tipo_doc(QString& tipo) { return tomar_contador_control(tipo, nullptr); }

int tomar_nro_control_tipo_doc(QString& tipo, const QString& aplica_leida) { return tomar_contador_control(tipo, &aplica_leida); }

int tomar_nro_control_tipo_doc(QString& tipo, const QString& aplica_leida, int contador_leido) {
    return tomar_contador_control(tipo, &aplica_leida, &contador_leido);
}

QString leer_siguiente_nro_comprobante_retencion(int tipo) {
    QString sql;
    int ancho;
    switch (tipo) {
    case 0:
        sql = QStringLiteral("SELECT MAX(CAST(nro_comp_islr AS UNSIGNED)) FROM enccompra");
        ancho = 10;
        break;
    case 1:
        sql = QStringLiteral("SELECT MAX(CAST(RIGHT(nro_comp_iva, 8) AS UNSIGNED)) FROM enccompra");
        ancho = 8;
        break;
    case 2:
        sql = QStringLiteral("SELECT MAX(CAST(RIGHT(imp_nro_comp, 6) AS UNSIGNED)) FROM imp_mun WHERE imp_codprov <> ''");
        ancho = 5;
        break;
    default:
        return QString();
    }
    Recordset rs;
    rs.abrir(sql + bloqueo_lectura());
    qint64 ultimo = 0;
    if (!rs.eof()) {
        const QVariant v = rs.campo(0);
        if (!v.isNull() && !a_texto(v).trimmed().isEmpty()) ultimo = a_entero_largo(v);
    }
    return QStringLiteral("%1").arg(ultimo + 1, ancho, 10, QLatin1Char('0'));
}

QString siguiente_nro_comprobante_retencion(int tipo) {
    try {
        return leer_siguiente_nro_comprobante_retencion(tipo);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return QString();
    }
}

int buscar_siguiente_cheque_libre(const QString& cuenta) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT MIN(numero) FROM cb_nro_cheques WHERE id_cb = ? AND usado = 0"), {cuenta});
        return rs.eof() ? 0 : a_entero(rs.campo(0));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

bool existe_cheque_registrado(const QString& numero, const QString& cuenta, const QString& tipo_mov) {
    try {
        QString sql = QStringLiteral("SELECT * FROM enc_cxp WHERE banco = ? AND nro_mov = ?");
        if (tipo_mov == QLatin1String("CH")) sql += QStringLiteral(" AND tipo_mov = 'CH'");
        Recordset rs;
        rs.abrir(sql, {cuenta, numero});
        if (rs.eof()) return false;
        const QDate fecha = rs.fecha(QStringLiteral("fecha"));
        mostrar_advertencia(QStringLiteral("Ya existe un cheque de número ") + numero + QStringLiteral(" registrado, de fecha ") +
                            (fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString()) +
                            QStringLiteral(" beneficiario ") + rs.texto(QStringLiteral("beneficiario")) +
                            QStringLiteral(" egreso número ") + rs.texto(QStringLiteral("comp_egr")) + QStringLiteral(" concepto ") +
                            rs.texto(QStringLiteral("concepto")));
        return true;
    } catch (const ErrorBD&) {
        return false;
    }
}

}  // namespace morvel
