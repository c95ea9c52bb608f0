#include "production/mano_obra.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "production/rutinas_produccion.h"

#include <QLocale>

namespace morvel {

namespace {

QTime hora(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::QTime) return v.toTime();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().time();
    const QString t = v.toString().trimmed();
    QTime r = QTime::fromString(t.left(8), QStringLiteral("HH:mm:ss"));
    if (!r.isValid()) r = QTime::fromString(t.left(5), QStringLiteral("HH:mm"));
    if (!r.isValid() && t.size() > 10) r = QTime::fromString(t.mid(11, 8), QStringLiteral("HH:mm:ss"));
    return r;
}

QString fecha_corta(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

void texto_ajustado(Hoja& h, int columna, int fila, const QString& texto) {
    h.modificar_estilo(columna, fila, [](EstiloCelda& e) { e.ajustar = true; });
    h.escribir_texto(columna, fila, texto.left(2000));
    h.set_alto_fila(fila, h.alto_necesario_fila(fila) + 2);
}

}  // namespace

std::vector<FilaManoObra> leer_mano_obra(const QDate& desde, const QDate& hasta, const QString& estado) {
    QVariantList v;
    QString sql = QStringLiteral(
        "SELECT m.mo_id, m.mo_status, m.mo_fecha, m.mo_trab, m.mo_cp, m.mo_cd, m.mo_lote, m.mo_vcto, m.mo_maq, m.mo_hi, m.mo_hf, "
        "m.mo_obser, t.nombre, t.apellido, q.maq_des FROM mano_obra m INNER JOIN trabajador t ON m.mo_trab = t.Id_trabajador "
        "LEFT JOIN maquinaria q ON q.maq_id = m.mo_maq WHERE ");
    sql += condicion_dia(QStringLiteral("m.mo_fecha"), QStringLiteral(">="), desde, v);
    sql += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("m.mo_fecha"), QStringLiteral("<="), hasta, v);
    if (!estado.isEmpty()) {
        sql += QStringLiteral(" AND m.mo_status = ?");
        v << estado;
    }
    std::vector<FilaManoObra> r;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        FilaManoObra f;
        f.mo_id = rs.entero(QStringLiteral("mo_id"));
        f.mo_status = rs.texto(QStringLiteral("mo_status"));
        f.mo_fecha = rs.fecha(QStringLiteral("mo_fecha"));
        f.mo_trab = rs.entero(QStringLiteral("mo_trab"));
        f.trabajador = rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido"));
        f.mo_maq = rs.nulo(QStringLiteral("mo_maq")) ? QVariant() : QVariant(rs.entero(QStringLiteral("mo_maq")));
        f.maquina = rs.texto(QStringLiteral("maq_des"));
        f.mo_cp = rs.doble(QStringLiteral("mo_cp"));
        f.mo_cd = rs.doble(QStringLiteral("mo_cd"));
        f.mo_lote = rs.texto(QStringLiteral("mo_lote"));
        f.mo_vcto = rs.fecha(QStringLiteral("mo_vcto"));
        f.mo_hi = hora(rs.campo(QStringLiteral("mo_hi")));
        f.mo_hf = hora(rs.campo(QStringLiteral("mo_hf")));
        f.mo_obser = rs.texto(QStringLiteral("mo_obser"));
        r.push_back(f);
    }
    return r;
}

void llenar_impresion_mano_obra(Hoja& h, const std::vector<FilaManoObra>& filas, const QDate& hoy) {
    static const QStringList titulos{QStringLiteral("ID"),         QStringLiteral("Status"),      QStringLiteral("Fecha"),
                                     QStringLiteral("Trabajador"), QStringLiteral("Recurso"),     QStringLiteral("H. inicio"),
                                     QStringLiteral("H. Fin"),     QStringLiteral("H. Duración"), QStringLiteral("Producidas"),
                                     QStringLiteral("Desviadas"),  QStringLiteral("Observación")};
    const QString mascara = empresa().formato_numero;
    dimensionar_hoja_reporte(h, 6, 11);
    preparar_encabezado_reporte(h, QStringLiteral("Reporte de Mano de Obra AL ") + fecha_corta(hoy), 1, true, 1, 1, 1, 4, false, 2);
    for (int c = 1; c <= 11; ++c) {
        h.escribir_texto(c, 6, titulos[c - 1]);
        h.modificar_estilo(c, 6, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = QColor(192, 192, 192);
        });
    }
    const double anchos[] = {0, 0, 0, 8.33, 16.12, 15.86, 5.62, 5.12, 0, 0, 0, 12.25};
    for (int c = 1; c <= 11; ++c)
        if (anchos[c] > 0) h.set_ancho_columna(c, anchos[c]);
    h.set_filas_fijas(6);
    double producidas = 0, desviadas = 0, horas = 0;
    for (const FilaManoObra& f : filas) {
        const double duracion = horas_trabajadas(f.mo_hi, f.mo_hf);
        producidas += f.mo_cp;
        desviadas += f.mo_cd;
        horas += duracion;
        agregar_fila_hoja(h);
        const int r = h.filas();
        h.escribir_texto(1, r, QString::number(f.mo_id));
        h.escribir_texto(2, r, f.mo_status);
        h.escribir_texto(3, r, fecha_corta(f.mo_fecha));
        texto_ajustado(h, 4, r, f.trabajador);
        texto_ajustado(h, 5, r, f.maquina);
        h.escribir_texto(6, r, f.mo_hi.toString(QStringLiteral("HH:mm")));
        h.escribir_texto(7, r, f.mo_hf.toString(QStringLiteral("HH:mm")));
        h.escribir_numero(8, r, duracion);
        h.set_formato(8, r, QStringLiteral("#,##0.00"));
        escribir_numero_mascara(h, 9, r, f.mo_cp, mascara);
        escribir_numero_mascara(h, 10, r, f.mo_cd, mascara);
        texto_ajustado(h, 11, r,
                       (f.mo_lote + QLatin1Char(' ') + fecha_corta(f.mo_vcto) + QLatin1Char(' ') + f.mo_obser).trimmed());
    }
    agregar_fila_hoja(h);
    const int t = h.filas();
    h.escribir_texto(6, t, QStringLiteral("Total General"));
    h.unir(6, t, 2, 1);
    h.modificar_estilo(6, t, [](EstiloCelda& e) {
        e.negrita = true;
        e.alineacion_h = AlineacionH::Derecha;
    });
    escribir_numero_mascara(h, 8, t, horas, mascara);
    escribir_numero_mascara(h, 9, t, producidas, mascara);
    escribir_numero_mascara(h, 10, t, desviadas, mascara);
    escribir_numero_mascara(h, 11, t, producidas - desviadas, mascara);
    h.modificar_estilo(Rango{8, t, 11, t}, [](EstiloCelda& e) { e.negrita = true; });
    bloquear_hoja_reporte(h);
}

double costo_produccion(int mo_id) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT SUM(ren_costo) FROM ren_mod WHERE ren_mo = ?"), {mo_id});
        return rs.eof() ? 0 : a_doble(rs.campo(0));
    } catch (const ErrorBD&) {
        return 0;
    }
}

}  // namespace morvel
