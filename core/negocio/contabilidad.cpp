#include "core/negocio/contabilidad.h"

#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/numeros.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

namespace morvel {

namespace {

QString patron_prefijo(const QString& texto) {
    QString p = texto;
    p.replace(QLatin1Char('!'), QStringLiteral("!!")).replace(QLatin1Char('%'), QStringLiteral("!%")).replace(QLatin1Char('_'), QStringLiteral("!_"));
    return p + QLatin1Char('%');
}

// A cell made active with an empty first choice, then one choice per row of the query.
void llenar_lista_celda(int fila, int columna, Hoja& grilla, const QString& sql, const QVariantList& valores) {
    try {
        grilla.set_celda_actual(columna, fila);
        QString lista = QStringLiteral("\t");
        grilla.set_lista(columna, fila, lista);
        Recordset rs;
        rs.abrir(sql, valores);
        for (; !rs.eof(); rs.siguiente()) {
            lista += exigir_texto(rs.campo(0)) + QLatin1Char('\t');
            grilla.set_lista(columna, fila, lista);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

}  // namespace

double saldo_anterior_cuenta(const QString& cuenta, const QDate& fecha) {
    return doble_consulta(QStringLiteral("SELECT SUM(r.das_debe - r.das_haber) FROM ren_asiento r "
                                         "INNER JOIN enc_asiento a ON a.as_id = r.das_id "
                                         "INNER JOIN plan_cuentas p ON p.codigo = r.das_cc_asi "
                                         "WHERE r.das_cc_asi LIKE ? ESCAPE '!' AND a.as_fecha < ?"),
                          {patron_prefijo(cuenta.trimmed()), fecha});
}

double saldo_cuenta_a_fecha(const QString& cuenta, const QDate& fecha) {
    return doble_consulta(QStringLiteral("SELECT SUM(r.das_debe - r.das_haber) FROM ren_asiento r "
                                         "INNER JOIN enc_asiento a ON a.as_id = r.das_id "
                                         "WHERE r.das_cc_asi = ? AND a.as_fecha < ?"),
                          {cuenta, dia_siguiente(fecha)});
}

double resultado_ejercicio_periodo(const QDate& desde, const QDate& hasta, bool con_cierre, bool con_reajuste,
                                   int moneda, const QString& factor) {
    try {
        const QString f = factor.trimmed();
        const bool convertir = f == QLatin1String("*1") && moneda > 0;
        QString importe = QStringLiteral("r.das_debe - r.das_haber");
        QString desde_sql = QStringLiteral("FROM ren_asiento r INNER JOIN enc_asiento a ON a.as_id = r.das_id "
                                           "INNER JOIN plan_cuentas p ON p.codigo = r.das_cc_asi");
        QVariantList valores;
        if (convertir) {
            importe = QStringLiteral(
                "CASE WHEN m.mm_valor > 0 THEN (CASE WHEN m.mm_fac = 'Multiplica' THEN r.das_debe * m.mm_valor "
                "ELSE r.das_debe / m.mm_valor END) ELSE r.das_debe END - "
                "CASE WHEN m.mm_valor > 0 THEN (CASE WHEN m.mm_fac = 'Multiplica' THEN r.das_haber * m.mm_valor "
                "ELSE r.das_haber / m.mm_valor END) ELSE r.das_haber END");
            desde_sql += QStringLiteral(
                " INNER JOIN multimonedas m ON m.modulo = 'Contabilidad' AND m.id_mov = a.as_id AND m.mm_con = ?");
            valores << moneda;
        }
        QString sql = QStringLiteral("SELECT SUM(%1) %2 WHERE p.edo_resul <> 0 AND a.as_fecha >= ? AND a.as_fecha < ?")
                          .arg(importe, desde_sql);
        valores << desde << dia_siguiente(hasta);
        if (!con_cierre) sql += QStringLiteral(" AND a.as_cierre = 0");
        if (!con_reajuste) sql += QStringLiteral(" AND a.as_reajuste = 0");
        double suma = doble_consulta(sql, valores);
        if (!convertir) {
            bool ok = false;
            const double n = f.mid(1).toDouble(&ok);
            if (f.isEmpty() || !ok || (f[0] != QLatin1Char('*') && f[0] != QLatin1Char('/')))
                throw ErrorBD(QStringLiteral("Factor no válido: ") + factor);
            suma = f[0] == QLatin1Char('*') ? suma * n : suma / n;
        }
        return redondear(suma, 0) == 0 ? 0 : suma;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

bool existe_cuenta_contable(const QString& cuenta) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codigo FROM plan_cuentas WHERE codigo = ?"), {cuenta});
        return !rs.eof();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return false;
    }
}

QString buscar_descripcion_cuenta_contable(const QString& cuenta) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT descripcion FROM plan_cuentas WHERE codigo = ?"), {cuenta});
    return rs.eof() ? QStringLiteral("NO ESPECIFICADA") : exigir_texto(rs.campo(0));
}

QString cuenta_cxc_serie_contrato(const QString& serie) {
    return a_texto(valor_consulta(QStringLiteral("SELECT cc_Cxc FROM seriecontrato WHERE cod_serie = ?"), {serie}));
}

QString cuenta_contable_trabajador(int clase, int id_trabajador) {
    return a_texto(valor_consulta(QStringLiteral("SELECT p.codigo FROM trab_cta t INNER JOIN plan_cuentas p "
                                                 "ON p.codigo = t.trc_cble WHERE t.trc_trab = ? AND t.trc_cta = ?"),
                                  {id_trabajador, clase}));
}

QString concepto_movimiento_pago(int id_mov, quint8 clase) {
    try {
        Recordset rs;
        if (clase == 0)
            rs.abrir(QStringLiteral("SELECT c.razonsocial AS nombre, r.descripcion FROM ren_cxc r "
                                    "INNER JOIN encventa v ON v.numero = r.numero AND v.tipo_doc = r.tipo_doc "
                                    "INNER JOIN clientes c ON c.codigo = v.codcli AND c.tipo = v.tipo WHERE r.id_mov = ?"),
                     {id_mov});
        else
            rs.abrir(QStringLiteral("SELECT p.nombre AS nombre, r.descripcion FROM ren_cxp r "
                                    "INNER JOIN enccompra v ON v.numero = r.numero AND v.tipo_doc = r.tipo_doc "
                                    "AND v.codprov = r.codprov "
                                    "INNER JOIN proveedor p ON p.codigo = v.codcli AND p.tipo = v.tipo WHERE r.id_mov = ?"),
                     {id_mov});
        if (rs.eof()) return {};
        return exigir_texto(rs.campo(QStringLiteral("nombre"))).trimmed() + QLatin1Char(' ') +
               exigir_texto(rs.campo(QStringLiteral("descripcion"))).trimmed();
    } catch (const ErrorBD&) {
        return {};
    }
}

QString buscar_descripcion_centro_costo(const QVariant& id) {
    try {
        const int n = id.isNull() || a_texto(id).trimmed().isEmpty() ? 0 : a_entero(id);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT descripcion FROM centro_costo WHERE cc_id = ?"), {n});
        return rs.eof() ? QString() : exigir_texto(rs.campo(0));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return {};
    }
}

int buscar_id_centro_costo(const QVariant& descripcion) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT cc_id FROM centro_costo WHERE descripcion = ?"), {descripcion});
        return rs.eof() ? 0 : static_cast<int>(exigir_numero(rs.campo(0)));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

int buscar_id_obra(const QVariant& descripcion) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT obr_id FROM obras WHERE obr_des = ?"), {descripcion});
        return rs.eof() ? 0 : static_cast<int>(exigir_numero(rs.campo(0)));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

QString buscar_descripcion_obra(const QVariant& id) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT obr_des FROM obras WHERE obr_id = ?"), {id});
        return rs.eof() ? QString() : exigir_texto(rs.campo(0));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return {};
    }
}

QString buscar_centro_costo_trabajador(int id_trabajador) {
    Traspaso& tr = traspaso();
    tr.obra_id = QVariant();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT d.dpt_cc, e.id_cc FROM trabajador t INNER JOIN dpto d ON d.dpt_id = t.dpto "
                                "INNER JOIN trab_tipo_empleado e ON e.id_tipo_e = t.tipotrabajador "
                                "WHERE t.id_trabajador = ?"),
                 {id_trabajador});
        if (rs.eof()) return {};
        const QVariant dpto = rs.campo(QStringLiteral("dpt_cc"));
        const QVariant tipo = rs.campo(QStringLiteral("id_cc"));
        QVariant centro;
        if (!dpto.isNull())
            centro = dpto;
        else if (!tipo.isNull() && a_doble(tipo) > 0)
            centro = tipo;
        if (centro.isNull()) return {};
        tr.obra_id = centro;
        return a_texto(centro);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return {};
    }
}

void cargar_lista_centros_costo_celda(const QString& cuenta, int fila, int columna, Hoja& grilla, bool todos) {
    if (todos)
        llenar_lista_celda(fila, columna, grilla,
                           QStringLiteral("SELECT DISTINCT c.descripcion FROM centro_costo c INNER JOIN ctroc_ctac l "
                                          "ON l.id_cc = c.cc_id"),
                           {});
    else
        llenar_lista_celda(fila, columna, grilla,
                           QStringLiteral("SELECT c.descripcion FROM centro_costo c INNER JOIN ctroc_ctac l "
                                          "ON l.id_cc = c.cc_id WHERE l.id_cta_contable = ?"),
                           {cuenta});
}

void cargar_lista_obras_celda(int fila, int columna, Hoja& grilla, const QVariant& centro_costo) {
    if (es_numerico(centro_costo) && a_numero(centro_costo) > 0)
        llenar_lista_celda(fila, columna, grilla,
                           QStringLiteral("SELECT obr_des FROM obras WHERE obr_cc = ? ORDER BY obr_des"),
                           {a_numero(centro_costo)});
    else
        llenar_lista_celda(fila, columna, grilla, QStringLiteral("SELECT obr_des FROM obras ORDER BY obr_des"), {});
}

}  // namespace morvel
