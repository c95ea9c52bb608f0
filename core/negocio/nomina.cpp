#include "core/db/suma_columna.h"
#include "core/negocio/nomina.h"

#include "core/db/recordset.h"
#include "core/negocio/consultas.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QComboBox>
#include <QCoreApplication>
#include <cmath>

namespace morvel {

namespace {

QString descripcion_por_id(const QString& sql, int id) {
    try {
        Recordset rs;
        rs.abrir(sql, {id});
        return rs.eof() ? QString() : exigir_texto(rs.campo(0));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return {};
    }
}

void llenar_combo(QComboBox* combo, quint8 con_todos, const QString& sql) {
    try {
        combo->clear();
        if (con_todos == 1) combo->addItem(QStringLiteral("(Todos)"), 0);
        Recordset rs;
        rs.abrir(sql);
        for (; !rs.eof(); rs.siguiente()) combo->addItem(exigir_texto(rs.campo(1)), rs.campo(0).toInt());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    // "(Todos)" chosen when it is there; else nothing (a combo selects the first item it is given)
    combo->setCurrentIndex(con_todos == 1 && combo->count() > 0 ? 0 : -1);
}

}  // namespace

QString describir_trabajador(int id_trabajador, quint8 con_identidad) {
    Traspaso& tr = traspaso();
    tr.codigo_clasificacion = 0;
    tr.activo_fijo_valor2 = 0;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT venezolano, cedula, nombre, apellido, dpto, comision FROM trabajador "
                                "WHERE id_trabajador = ?"),
                 {id_trabajador});
        if (rs.eof()) return {};
        QString texto;
        if (con_identidad == 1)
            texto = rs.texto(QStringLiteral("venezolano")) + QLatin1Char(' ') + rs.texto(QStringLiteral("cedula")) +
                    QLatin1Char(' ');
        texto += rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido"));
        if (!rs.nulo(QStringLiteral("dpto"))) tr.codigo_clasificacion = rs.entero(QStringLiteral("dpto"));
        if (!rs.nulo(QStringLiteral("comision"))) tr.activo_fijo_valor2 = rs.doble(QStringLiteral("comision"));
        return texto;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return {};
    }
}

QString cargar_trabajador_actual(int id_trabajador) {
    Traspaso& tr = traspaso();
    tr.codigo_clasificacion = 0;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT venezolano, cedula, nombre, apellido FROM trabajador WHERE id_trabajador = ?"),
                 {id_trabajador});
        if (rs.eof()) return {};
        tr.despacho_dato1 = rs.texto(QStringLiteral("venezolano")) + QLatin1Char(' ') + rs.texto(QStringLiteral("cedula"));
        tr.despacho_dato2 = rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido"));
        return tr.despacho_dato1 + QLatin1Char(' ') + tr.despacho_dato2;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return {};
    }
}

QString nombre_trabajador(int id_trabajador, quint8 solo_nombre) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT id_trabajador, nombre, apellido FROM trabajador WHERE id_trabajador = ?"),
                 {id_trabajador});
        if (rs.eof()) return {};
        const QString nombre = rs.texto(QStringLiteral("nombre"));
        if (solo_nombre != 0) return nombre;
        const QString apellido = rs.texto(QStringLiteral("apellido"));
        return traspaso().empresa_flag_servicio != 0 ? nombre + QLatin1Char(' ') + apellido
                                                     : apellido + QLatin1Char(' ') + nombre;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return {};
    }
}

QString descripcion_cargo(int id_cargo) {
    return descripcion_por_id(QStringLiteral("SELECT descripcion FROM trab_cargos WHERE id_cargo = ?"), id_cargo);
}

QString descripcion_tipo_empleado(int id_tipo) {
    return descripcion_por_id(QStringLiteral("SELECT descripcion FROM trab_tipo_empleado WHERE id_tipo_e = ?"), id_tipo);
}

QString texto_turno(int id_turno) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT id_turno, descripcion FROM trab_turno WHERE id_turno = ?"), {id_turno});
        if (rs.eof()) return {};
        return QLatin1Char('(') + rs.texto(QStringLiteral("id_turno")) + QStringLiteral(") ") +
               rs.texto(QStringLiteral("descripcion"));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return {};
    }
}

QString descripcion_activo_fijo(const QString& grupo, const QString& codigo) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT af_des FROM activo_fijo WHERE af_gaf = ? AND af_art = ?"),
                 {numero_como_valor(grupo), codigo});
        return rs.eof() ? QString() : rs.texto(QStringLiteral("af_des"));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return {};
    }
}

void cargar_combo_tipos_empleado(QComboBox* combo, quint8 con_todos) {
    llenar_combo(combo, con_todos, QStringLiteral("SELECT id_tipo_e, descripcion FROM trab_tipo_empleado"));
}

void cargar_combo_tipos_nomina(QComboBox* combo, quint8 filtro, quint8 con_todos) {
    static const char* const condiciones[] = {"", " WHERE vacacion <> 0", " WHERE prestamo <> 0",
                                              " WHERE vacacion = 0 AND prestamo = 0", " WHERE prestacion <> 0",
                                              " WHERE utilidad <> 0", " WHERE periodica <> 0"};
    if (filtro > 6) {
        // No such filter: only the first item, when asked for.
        combo->clear();
        if (con_todos == 1) combo->addItem(QStringLiteral("(Todos)"), 0);
        return;
    }
    llenar_combo(combo, con_todos,
                 QStringLiteral("SELECT id_tipo_nomina, descripcion FROM trab_tipo_nomina") + QLatin1String(condiciones[filtro]));
}

void cargar_periodos_nomina_pendientes(short id_tipo_nomina, QComboBox* combo) {
    cerrar_recordsets_formulario();
    combo->clear();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT DISTINCT fecha_inicio, fecha_fin FROM trab_nomina WHERE id_proceso = ? "
                                "AND fecha_pago IS NULL ORDER BY fecha_inicio DESC"),
                 {id_tipo_nomina});
        for (; !rs.eof(); rs.siguiente())
            combo->addItem(fecha_dd_mm_aaaa(rs.campo(QStringLiteral("fecha_inicio"))) + QStringLiteral("  Al  ") +
                           fecha_dd_mm_aaaa(rs.campo(QStringLiteral("fecha_fin"))));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    combo->setCurrentIndex(-1);  // no period chosen
}

double sumar_total_nomina_periodo(const QString& condiciones, const QString& tabla, const QVariantList& valores_condiciones) {
    const Traspaso& tr = traspaso();
    QString sql = QStringLiteral(
                      "SELECT SUM(n.monto) FROM %1 n INNER JOIN trabajador b ON b.id_trabajador = n.id_trabajador "
                      "INNER JOIN trab_conceptos k ON k.id_concepto_nomina = n.id_concepto "
                      "INNER JOIN trab_tipo_nomina p ON p.id_tipo_nomina = k.id_tipo_nomina "
                      "WHERE k.aportes = 0 AND k.tipo_movimiento = 'Total' AND n.fecha_inicio >= ? AND n.fecha_inicio < ? "
                      "AND n.fecha_fin >= ? AND n.fecha_fin < ?")
                      .arg(tabla);
    QVariantList valores{tr.fecha_reporte, dia_siguiente(tr.fecha_reporte), tr.fecha_reporte_hasta,
                         dia_siguiente(tr.fecha_reporte_hasta)};
    if (tr.nomina_proceso == 0) {
        sql += QStringLiteral(" AND n.id_proceso <> 0");
    } else {
        sql += QStringLiteral(" AND n.id_proceso = ?");
        valores << tr.nomina_proceso;
    }
    if (tr.nomina_modo == 0) {
        sql += QStringLiteral(" AND n.id_nomina <> 0");
    } else {
        sql += QStringLiteral(" AND n.id_nomina = ?");
        valores << tr.nomina_modo;
    }
    sql += QLatin1Char(' ') + condiciones;
    valores << valores_condiciones;
    const double total = suma_de_columna(valor_consulta(sql, valores));
    QCoreApplication::processEvents();
    return total;
}

double total_nomina_islr_trabajador(int id_trabajador, short periodo, int anio, const QDate& desde, const QDate& hasta,
                                    double tasa_islr) {
    try {
        QString sql = QStringLiteral(
            "SELECT SUM(n.monto) AS total FROM trab_nomina n INNER JOIN trabajador t ON t.id_trabajador = n.id_trabajador "
            "INNER JOIN trab_conceptos k ON k.id_concepto_nomina = n.id_concepto "
            "WHERE n.id_trabajador = ? AND n.monto <> 0 AND k.islr <> 0 AND k.tipo_movimiento = 'Total'");
        QVariantList valores{id_trabajador};
        if (periodo <= 0 || anio <= 0) {
            sql += QStringLiteral(" AND n.fecha_inicio >= ? AND n.fecha_inicio < ?");
            valores << desde << dia_siguiente(hasta);
        } else {
            sql += QStringLiteral(" AND n.periodo = ? AND n.anio = ?");
            valores << periodo << anio;
        }
        if (tasa_islr != 0) {
            sql += QStringLiteral(" AND n.porc_islr = ?");  // the stored rate as it is, the rate asked rounded
            valores << redondear(tasa_islr, 2);
        }
        sql += QStringLiteral(" GROUP BY t.rif, t.id_trabajador, t.islr, t.sueldo HAVING SUM(n.monto) <> 0");
        Recordset rs;
        rs.abrir(sql, valores);
        return rs.eof() ? 0 : std::fabs(suma_de_columna(rs.campo(QStringLiteral("total"))));
    } catch (const ErrorBD&) {
        return 0;
    }
}

double sumar_conceptos_nomina_trabajador(int id_trabajador, quint8 modo, short tipo_nomina, const QDate& fecha1,
                                         const QDate& fecha2, const QString& tabla, quint8 por_mes) {
    for (const QChar ch : tabla)
        if (!ch.isLetterOrNumber() && ch != QLatin1Char('_'))
            throw ErrorBD(QStringLiteral("Tabla no válida: ") + tabla);
    QString sql = QStringLiteral("SELECT SUM(n.monto) FROM %1 n INNER JOIN trab_conceptos k ON k.id_concepto_nomina = n.id_concepto "
                                 "WHERE k.tipo_movimiento = 'Total' AND n.id_trabajador = ?")
                      .arg(tabla);
    QVariantList valores{id_trabajador};
    if (modo == 1) {
        sql += QStringLiteral(" AND k.sueldo_integral <> 0");
        if (tipo_nomina > 0) {
            sql += QStringLiteral(" AND k.id_tipo_nomina = ?");
            valores << tipo_nomina;
        }
    } else {
        sql += QStringLiteral(" AND k.tipo_concepto = ? AND k.prestamo = 0 AND k.id_tipo_nomina = ?");
        valores << QStringLiteral("Asignación") << tipo_nomina;
    }
    if (por_mes != 0) {
        sql += QStringLiteral(" AND n.periodo = ? AND n.anio = ?");
        valores << fecha1.month() << fecha1.year();
    } else {
        sql += QStringLiteral(" AND n.fecha_inicio >= ? AND n.fecha_fin < ?");
        valores << fecha1 << dia_siguiente(fecha2);
    }
    return suma_de_columna(valor_consulta(sql, valores));
}

}  // namespace morvel
