#include "taxes/comprobante_pn.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"

#include <algorithm>
#include <vector>

namespace morvel {

namespace {

enum class Letra { Normal, A, B, C, D };

void fuente(Hoja& h, int columna, int fila, Letra l, bool centrada = false) {
    h.modificar_estilo(columna, fila, [&](EstiloCelda& e) {
        e.fuente = QStringLiteral("Arial");
        e.tamano = l == Letra::B ? 9.0 : (l == Letra::C || l == Letra::D) ? 9.6 : 8.4;
        e.negrita = l != Letra::Normal;
        e.subrayado = l == Letra::D;
        if (centrada) {
            e.alineacion_h = AlineacionH::Centro;
            e.alineacion_v = AlineacionV::Centro;
        }
    });
}

void texto(Hoja& h, int columna, int fila, const QString& t, Letra l = Letra::Normal, bool centrada = false) {
    h.escribir_texto(columna, fila, t);
    fuente(h, columna, fila, l, centrada);
}

void caja(Hoja& h, int c1, int f1, int c2, int f2) { h.set_bordes(Rango{c1, f1, c2, f2}, EstiloBorde::Fino, false); }

void celda_monto(Hoja& h, int columna, int fila) {
    h.modificar_estilo(columna, fila, [](EstiloCelda& e) {
        e.formato = QStringLiteral("#,##0.00");
        e.alineacion_h = AlineacionH::Derecha;
    });
}

const char* const kMeses[] = {" Enero ", " Febrero ", " Marzo ", " Abril ", " Mayo ", " Junio ", " Julio", " Agosto ",
                              " Septiembre ", " Octubre ", " Noviembre ", " DICIEMBRE "};

}  // namespace

void disenar_comprobante_pn(Hoja& h) {
    h.limpiar();
    h.set_columnas(5);
    h.set_filas(51);
    h.set_encabezados_visibles(false);
    const double anchos[] = {13.25, 14.58, 13.83, 18.25, 14.58};
    for (int i = 0; i < 5; ++i) h.set_ancho_columna(i + 1, anchos[i]);
    h.set_alto_fila(13, 13.48);
    h.set_alto_fila(22, 12.25);
    for (int f = 1; f <= 51; ++f)
        for (int c = 1; c <= 5; ++c) fuente(h, c, f, Letra::Normal);

    h.unir(1, 7, 5, 1);
    texto(h, 1, 7, QStringLiteral(" COMPROBANTE DE I.S.L.R "), Letra::C, true);
    caja(h, 1, 9, 5, 16);
    texto(h, 1, 9, QStringLiteral(" AGENTE DE RETENCIÓN "), Letra::D);
    fuente(h, 1, 10, Letra::C);
    texto(h, 1, 11, QStringLiteral(" Nombre o Razón Social: "), Letra::C);
    texto(h, 1, 12, QStringLiteral(" Número de RIF: "), Letra::C);
    texto(h, 1, 13, QStringLiteral("Tipo de Agente de Retención: "), Letra::C);
    texto(h, 3, 13, QStringLiteral("PERSONA JURIDICA"), Letra::A);
    texto(h, 1, 14, QStringLiteral(" Dirección: "), Letra::C);
    h.unir(2, 14, 4, 2);
    fuente(h, 1, 15, Letra::C);
    for (int c = 1; c <= 5; ++c) fuente(h, c, 16, Letra::B);

    caja(h, 1, 18, 5, 25);
    texto(h, 1, 18, QStringLiteral(" BENEFICIARIO "), Letra::D);
    fuente(h, 1, 19, Letra::C);
    texto(h, 1, 20, QStringLiteral(" Nombre o Razón Social: "), Letra::C);
    texto(h, 1, 21, QStringLiteral(" Número de RIF: "), Letra::C);
    texto(h, 1, 22, QStringLiteral(" Tipo de Beneficiario: "), Letra::C);
    texto(h, 3, 22, QStringLiteral("Natural"), Letra::A);
    texto(h, 1, 23, QStringLiteral(" Dirección: "), Letra::C);
    texto(h, 1, 24, QStringLiteral(" Teléfono: "), Letra::C);
    texto(h, 1, 25, QStringLiteral(" Fecha de Pago: "), Letra::C);

    const QColor plata(192, 192, 192);
    const QStringList titulos27{" Cantidad Objeto ", " Impuesto ", " Cantidad Objeto ", " Impuesto Retenido "};
    const QStringList titulos28{" de Retención ", " Retenido ", " de Retención Acumulada ", " Acumulado "};
    texto(h, 1, 27, QStringLiteral(" Mes "), Letra::A);
    texto(h, 1, 28, QStringLiteral(" Año 2014"), Letra::A);
    for (int i = 0; i < 4; ++i) {
        for (const auto& [fila, t] : {std::pair{27, titulos27[i]}, std::pair{28, titulos28[i]}}) {
            texto(h, i + 2, fila, t, Letra::A, true);
            h.modificar_estilo(i + 2, fila, [&](EstiloCelda& e) { e.color_fondo = plata; });
        }
    }
    caja(h, 2, 27, 5, 28);
    h.modificar_estilo(1, 27, [](EstiloCelda& e) { e.izquierda.estilo = e.arriba.estilo = e.derecha.estilo = EstiloBorde::Fino; });
    h.modificar_estilo(1, 28, [](EstiloCelda& e) { e.izquierda.estilo = e.derecha.estilo = EstiloBorde::Fino; });
    for (int m = 0; m < 12; ++m) {
        const int fila = 29 + m;
        texto(h, 1, fila, QString::fromUtf8(kMeses[m]), Letra::A);
        h.modificar_estilo(1, fila, [fila](EstiloCelda& e) {
            e.izquierda.estilo = e.derecha.estilo = EstiloBorde::Fino;
            if (fila == 40) e.abajo.estilo = EstiloBorde::Fino;
        });
        for (int c = 2; c <= 5; ++c) celda_monto(h, c, fila);
    }
    h.set_bordes(Rango{2, 29, 5, 40}, EstiloBorde::Fino);
    texto(h, 1, 41, QStringLiteral(" TOTAL "), Letra::C);
    for (int c = 2; c <= 5; ++c) {
        fuente(h, c, 41, Letra::C);
        celda_monto(h, c, 41);
    }
    h.unir(2, 44, 3, 1);
    h.unir(2, 45, 3, 1);
    texto(h, 2, 45, QStringLiteral(" FIRMA  Y SELLO DEL AGENTE DE RETENCIÓN "), Letra::A, true);
    h.unir(2, 46, 3, 1);
    fuente(h, 2, 46, Letra::A, true);
}

QDate llenar_comprobante_pn(Conexion& c, Hoja& h, const DatosComprobantePN& d) {
    const AjustesEmpresa& emp = empresa();
    preparar_encabezado_reporte(h, QString(), 0, true, 1, 1, 2, 3, false, 2);
    for (int fila = 2; fila <= 4; ++fila) fuente(h, 2, fila, Letra::A);
    h.escribir_texto(3, 11, emp.empresa_razon_social);
    h.escribir_texto(3, 12, emp.empresa_rif);
    h.escribir_texto(2, 14, emp.empresa_dir_fiscal);
    h.escribir_texto(1, 16, emp.empresa_telefonos);

    const QDate desde = d.anual ? QDate(d.fecha.year(), 1, 1) : QDate(d.fecha.year(), d.fecha.month(), 1);
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT nombre, apellido, rif, direccion, telefono_1 FROM trabajador WHERE id_trabajador = ?"),
             {d.trabajador});
    if (!rs.eof()) {
        h.escribir_texto(3, 20, rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido")));
        h.escribir_texto(3, 21, rs.texto(QStringLiteral("rif")));
        h.escribir_texto(2, 23, rs.texto(QStringLiteral("direccion")));
        h.escribir_texto(2, 24, rs.texto(QStringLiteral("telefono_1")));
        h.escribir_texto(2, 25, d.fecha.toString(QStringLiteral("dd/MM/yyyy")));

        for (int fila = 29; fila <= 40; ++fila)
            for (int col = 2; col <= 5; ++col) h.borrar(col, fila);
        // The month groups in date order, so that the accumulated columns add up month by month.
        Recordset g;
        g.abrir(c, QStringLiteral("SELECT fecha, monto, porc FROM trab_retencion WHERE id_trab = ? AND fecha >= ? AND fecha < ? "
                                  "ORDER BY fecha"),
                {d.trabajador, desde, d.fecha.addDays(1)});
        struct Grupo {
            int mes;
            double porc;
            double monto = 0;
            double impuesto = 0;
            bool con_monto = false;
        };
        std::vector<Grupo> grupos;
        for (; !g.eof(); g.siguiente()) {
            const int mes = g.fecha(QStringLiteral("fecha")).month();
            const double porc = g.doble(QStringLiteral("porc"));
            auto it = std::find_if(grupos.begin(), grupos.end(), [&](const Grupo& x) { return x.mes == mes && x.porc == porc; });
            if (it == grupos.end()) it = grupos.insert(grupos.end(), Grupo{mes, porc});
            if (!g.nulo(QStringLiteral("monto"))) {
                it->con_monto = true;
                it->monto += g.doble(QStringLiteral("monto"));
                it->impuesto += g.doble(QStringLiteral("monto")) * porc / 100;
            }
        }
        double monto = 0, acumulado = 0, impuesto_acumulado = 0;
        for (const Grupo& x : grupos) {
            if (x.con_monto) {
                monto = x.monto;
                acumulado += x.monto;
                impuesto_acumulado = d.anual ? impuesto_acumulado + x.impuesto : x.impuesto;
            }
            const int fila = 28 + x.mes;
            if (d.anual) {
                h.escribir_numero(2, fila, monto);
                h.escribir_numero(3, fila, monto * x.porc / 100);
                h.escribir_numero(4, fila, acumulado);
                h.escribir_numero(5, fila, impuesto_acumulado);
            } else {
                const double impuesto = d.porcentaje * d.monto / 100;
                h.escribir_numero(2, fila, d.monto);
                h.escribir_numero(3, fila, impuesto);
                h.escribir_numero(4, fila, d.monto);
                h.escribir_numero(5, fila, impuesto);
            }
            h.escribir_numero(5, 41, impuesto_acumulado);
            h.escribir_texto(2, 46, QStringLiteral("RIF ") + emp.empresa_rif);
        }
    }
    h.escribir_texto(1, 28, QStringLiteral("Año ") + QString::number(d.fecha.year()));
    return desde;
}

}  // namespace morvel
