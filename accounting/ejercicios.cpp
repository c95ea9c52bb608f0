#include "accounting/ejercicios.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/suma_columna.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace morvel {

std::vector<EjercicioEconomico> listar_ejercicios(Conexion& c) {
    std::vector<EjercicioEconomico> r;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT ejer_id, ejer_descrip, ejer_fecha_ini, ejer_fecha_fin, ejer_activo FROM ejer_economico "
                               "ORDER BY ejer_fecha_ini, ejer_fecha_fin"));
    for (; !rs.eof(); rs.siguiente()) {
        EjercicioEconomico e;
        e.id = rs.entero(QStringLiteral("ejer_id"));
        e.descripcion = rs.texto(QStringLiteral("ejer_descrip"));
        e.inicio = rs.fecha(QStringLiteral("ejer_fecha_ini"));
        e.fin = rs.fecha(QStringLiteral("ejer_fecha_fin"));
        e.activo = rs.entero(QStringLiteral("ejer_activo")) != 0;
        r.push_back(e);
    }
    return r;
}

int guardar_ejercicio(Conexion& c, const EjercicioEconomico& e, const QString& caption) {
    return unidad_de_trabajo(c, [&] {
        const QVariantList v{e.descripcion.toUpper(), e.inicio, e.fin, e.activo ? -1 : 0};
        int id = e.id;
        QString accion;
        if (id != 0) {
            accion = QStringLiteral("Modificó");
            c.ejecutar(QStringLiteral("UPDATE ejer_economico SET ejer_descrip = ?, ejer_fecha_ini = ?, ejer_fecha_fin = ?, "
                                      "ejer_activo = ? WHERE ejer_id = ?"),
                       QVariantList(v) << id);
        } else {
            accion = QStringLiteral("Registró");
            c.ejecutar(QStringLiteral("INSERT INTO ejer_economico (ejer_descrip, ejer_fecha_ini, ejer_fecha_fin, ejer_activo) "
                                      "VALUES (?, ?, ?, ?)"),
                       v);
            id = int(c.ultimo_id());
        }
        registrar_auditoria(c, sesion().usuario_nombre, accion + u' ' + caption + u' ' + e.descripcion,
                            QStringLiteral("Contabilidad"));
        return id;
    });
}

QStringList periodos_ipc(Conexion& c) {
    QStringList r;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT DISTINCT ipc_periodo FROM ipc"));
    for (; !rs.eof(); rs.siguiente()) r << QString::number(a_entero(rs.campo(0)));
    return r;
}

std::array<QVariant, 12> valores_ipc(Conexion& c, int periodo) {
    std::array<QVariant, 12> r;
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT ipc_mes, ipc_valor FROM ipc WHERE ipc_periodo = ? ORDER BY ipc_mes"), {periodo});
    for (; !rs.eof(); rs.siguiente()) {
        const int mes = rs.entero(QStringLiteral("ipc_mes"));
        if (mes >= 1 && mes <= 12) r[size_t(mes - 1)] = rs.nulo(QStringLiteral("ipc_valor")) ? QVariant() : QVariant(rs.doble(QStringLiteral("ipc_valor")));
    }
    return r;
}

void crear_periodo_ipc(Conexion& c, int periodo) {
    unidad_de_trabajo(c, [&] {
        for (int m = 1; m <= 12; ++m)
            c.ejecutar(QStringLiteral("INSERT INTO ipc (ipc_periodo, ipc_mes, ipc_valor) VALUES (?, ?, 0)"), {periodo, m});
    });
}

int decimales_ipc(double valor) {
    const QString t = cifras_sin_ceros(std::abs(valor), 5);
    const qsizetype punto = t.indexOf(u'.');
    return std::max<int>(2, punto < 0 ? 0 : int(t.size() - punto - 1));
}

void guardar_valores_ipc(Conexion& c, int periodo, const std::vector<std::pair<int, double>>& valores) {
    unidad_de_trabajo(c, [&] {
        for (const auto& [mes, valor] : valores)
            c.ejecutar(QStringLiteral("UPDATE ipc SET ipc_valor = ? WHERE ipc_periodo = ? AND ipc_mes = ?"),
                       {como_columna(valor, 5), periodo, mes});
    });
}

QVariant valor_ipc(Conexion& c, int periodo, int mes) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT ipc_valor FROM ipc WHERE ipc_periodo = ? AND ipc_mes = ?"), {periodo, mes});
    if (rs.eof() || rs.nulo(QStringLiteral("ipc_valor"))) return {};
    return rs.doble(QStringLiteral("ipc_valor"));
}

std::vector<FilaAjusteInflacion> filas_ajuste_inflacion(Conexion& c, bool depreciable, int anio) {
    const QString v = QString::number(sesion().dialecto_verdadero);
    // The closing index: the last month of the year that holds a value other than 0.
    QVariant ipc_final;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT ipc_valor FROM ipc WHERE ipc_periodo = ? AND ipc_valor IS NOT NULL AND ipc_valor <> 0 "
                                   "ORDER BY ipc_mes DESC"),
                 {anio});
        if (!rs.eof()) ipc_final = rs.doble(QStringLiteral("ipc_valor"));
    }
    const QDate fin(anio, 12, 31);
    std::vector<FilaAjusteInflacion> r;
    Recordset rs;
    rs.abrir(c,
             QStringLiteral("SELECT codigo, descripcion FROM plan_cuentas WHERE aju_inf = %1 AND depreciable = ?").arg(v),
             {depreciable ? int(sesion().dialecto_verdadero) : 0}, true);
    for (; !rs.eof(); rs.siguiente()) {
        FilaAjusteInflacion f;
        f.descripcion = rs.texto(QStringLiteral("descripcion"));
        f.ipc_final = ipc_final;
        const QString codigo = rs.texto(QStringLiteral("codigo")).trimmed();
        Recordset m;
        m.abrir(c,
                QStringLiteral("SELECT MIN(a.as_fecha), SUM(r.das_debe - r.das_haber), COUNT(*) FROM ren_asiento r INNER JOIN "
                               "enc_asiento a ON r.das_id = a.as_id WHERE r.das_cc_asi = ? AND a.as_fecha <= ? AND "
                               "a.as_cierre = 0"),
                {codigo, QDateTime(fin, QTime(23, 59, 59))});
        if (!m.eof() && a_entero(m.campo(2)) > 0) {
            f.adquisicion = a_fecha(m.campo(0));
            f.costo_historico = suma_de_columna(c, m.campo(1));
            if (f.adquisicion.isValid()) f.ipc_adquisicion = valor_ipc(c, f.adquisicion.year(), f.adquisicion.month());
            if (f.ipc_adquisicion.isValid() && f.ipc_adquisicion.toDouble() == 0) f.ipc_adquisicion = QVariant();
        }
        r.push_back(f);
    }
    return r;
}

QString titulo_ajuste_inflacion(bool depreciable) {
    return QStringLiteral("Ajuste por Inflación ") +
           (depreciable ? QStringLiteral("Activo Fijo Depreciable") : QStringLiteral("Activo fijo No Depreciable"));
}

void inicializar_reporte_ajuste(Hoja& h, bool depreciable) {
    h.set_filas(7);
    h.set_columnas(16);
    h.limpiar();
    static const double anchos[] = {30.12, 8.58, 10.25, 11.25, 9, 11.75, 11, 11.25, 11.08, 9.83, 10, 10, 9.58, 9.83, 9.75, 9.83};
    for (int i = 0; i < 16; ++i) h.set_ancho_columna(i + 1, anchos[i]);
    preparar_encabezado_reporte(h, titulo_ajuste_inflacion(depreciable), 1, false, 0, 0, 0, 0, false, 2);
    h.set_filas(7);
    const QColor gris(0xC0, 0xC0, 0xC0);
    const struct {
        int col;
        const char* f6;
        const char* f7;
    } titulos[] = {{1, "Descripción", ""},          {2, "Fecha", "Adquisición"},  {3, "IPC Final", ""},
                   {4, "IPC Adquisición", ""},      {5, "Factor", ""},            {6, "Costo", "Historico"},
                   {7, "Costo", "Actual"},          {8, "Depreciación", "Historica"}, {9, "Depreciación", "Actual"},
                   {10, "Ajuste por Inflación", "Costo"}, {11, "", "Dep. Actual"}, {12, "", "Inicial"},
                   {13, "1", ""}, {14, "2", ""}, {15, "3", ""}, {16, "4", ""}};
    for (const auto& t : titulos) {
        if (*t.f6) h.escribir_texto(t.col, 6, QString::fromUtf8(t.f6));
        if (*t.f7) h.escribir_texto(t.col, 7, QString::fromUtf8(t.f7));
    }
    h.unir(10, 6, 3, 1);
    h.modificar_estilo(Rango{1, 6, 16, 7}, [&](EstiloCelda& e) {
        e.color_fondo = gris;
        e.negrita = true;
        e.alineacion_h = AlineacionH::Centro;
        e.bloqueada = true;
    });
}

void detalle_reporte_ajuste(Hoja& h, const FilaAjusteInflacion& f) {
    agregar_fila_hoja(h);
    const int r = h.filas();
    h.escribir_texto(1, r, f.descripcion);
    h.escribir_texto(2, r, f.adquisicion.isValid() ? f.adquisicion.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    h.set_bloqueada(1, r, true);
    h.set_bloqueada(2, r, true);
    const std::pair<int, QVariant> entradas[] = {{3, f.ipc_final}, {4, f.ipc_adquisicion}, {6, f.costo_historico},
                                                 {8, f.depreciacion_historica}};
    for (const auto& [col, v] : entradas) {
        if (v.isValid()) h.escribir_numero(col, r, v.toDouble());
        h.set_formato(col, r, QStringLiteral("#,##0.00"));
        h.set_bloqueada(col, r, false);
    }
    const QString n = QString::number(r);
    const std::pair<int, QString> formulas[] = {{5, QStringLiteral("C%1/D%1")}, {7, QStringLiteral("F%1*E%1")},
                                                {9, QStringLiteral("H%1*E%1")}, {10, QStringLiteral("G%1-F%1")},
                                                {11, QStringLiteral("I%1-H%1")}, {12, QStringLiteral("J%1-K%1")}};
    for (const auto& [col, fo] : formulas) {
        h.escribir_formula(col, r, fo.arg(n));
        h.set_nota(col, r, u'=' + fo.arg(n));  // the formula, shown as the cell's tip
        h.set_formato(col, r, QStringLiteral("#,##0.00"));
        h.set_bloqueada(col, r, true);
    }
}

void sub_totales_ajuste(Hoja& h) {
    agregar_fila_hoja(h);
    const int r = h.filas();
    h.escribir_texto(5, r, QStringLiteral("Totales:"));
    h.modificar_estilo(5, r, [](EstiloCelda& e) { e.negrita = true; });
    for (int col = 6; col <= 16; ++col) {
        const QString l = letras_columna(col);
        h.escribir_formula(col, r, QStringLiteral("SUM(%1%2:%1%3)").arg(l).arg(8).arg(r - 1));
        h.modificar_estilo(col, r, [](EstiloCelda& e) {
            e.negrita = true;
            e.bloqueada = true;
            e.formato = QStringLiteral("#,##0.00");
            e.color_fondo = QColor(0xE3, 0xE3, 0xE3);
        });
    }
}

}  // namespace morvel
