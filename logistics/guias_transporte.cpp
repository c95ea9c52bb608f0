#include "logistics/guias_transporte.h"

#include "core/db/conexion.h"
#include "core/db/procedimientos_logistica.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/reportes.h"
#include "core/valores.h"

#include <QStringList>

namespace morvel {

namespace {

const QColor kLuz3D(227, 227, 227);

void agregar_encabezado_transporte(Hoja& h, const QString& transporte) {
    agregar_fila_hoja(h);
    int f = h.filas();
    h.escribir_texto(1, f, transporte.isEmpty() ? QStringLiteral("Sin Transporte") : transporte);
    h.modificar_estilo(1, f, [](EstiloCelda& e) {
        e.negrita = true;
        e.tamano = 9;
    });
    agregar_fila_hoja(h);
    f = h.filas();
    const char* titulos[] = {"Sel", "Fecha", "Documento", "Transporte", "Cliente", "Dirección", "Zona", "Factura", "Monto", "Bultos", "Guía"};
    for (int c = 1; c <= 11; ++c) h.escribir_texto(c, f, QString::fromUtf8(titulos[c - 1]));
    h.set_bloqueada(1, f, true);
    h.set_bloqueada(2, f, true);
    h.modificar_estilo(Rango{1, f, 14, f}, [](EstiloCelda& e) {
        e.negrita = true;
        e.tamano = 9;
        e.alineacion_h = AlineacionH::Centro;
        e.color_fondo = kLuz3D;
    });
    h.set_ancho_columna(4, 0);
}

void total_grupo(Hoja& h, int bultos) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    escribir_celda_texto(h, 9, f, QStringLiteral("Total:"), true, 9, true, false, false, false);
    escribir_celda_numero(h, 10, f, bultos, true, 9, true, true);
    h.set_formato(10, f, QStringLiteral("0"));  // the packages as a whole number
}

}  // namespace

bool llenar_guias_transporte(Conexion& c, Hoja& h, const FiltroGuiasTransporte& f, QString& transporte,
                             const std::function<bool()>& avanzar) {
    QStringList zonas{QString()};
    {
        Recordset z;
        z.abrir(c, QStringLiteral("SELECT zon_des as descripcion from zonas order by zon_des"));
        for (; !z.eof(); z.siguiente()) zonas.append(z.texto(QStringLiteral("descripcion")));
    }
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 14);
    preparar_encabezado_reporte(h,
                                QStringLiteral("Listado pedidos despachados desde ") + f.desde.toString(QStringLiteral("dd/MM/yyyy")) +
                                    QStringLiteral(" al ") + f.hasta.toString(QStringLiteral("dd/MM/yyyy")),
                                1, false, 0, 0, 0, 0, false, 2);
    Recordset rs;
    reporteGuiasTransportes(rs, c, f.desde.toString(QStringLiteral("yyyy-MM-dd")), f.hasta.toString(QStringLiteral("yyyy-MM-dd")),
                            f.transporte.trimmed(), f.estado, f.guia);
    transporte.clear();
    const QString lista_zonas = zonas.join(QLatin1Char('\t'));  // every row offers the same zones
    bool primero = true;
    int bultos = 0;
    // the routine's columns by their place: transporte, fecha_mov, mi_tipo_doc, mi_nro_fv, chofer,
    // solicitante, direccion, zona, factura, monto, bultos, guia, id_mov, id_alm, id_tipo, cod_cliente
    const auto texto = [&rs](int i) { return a_texto(rs.campo(i)); };
    for (; !rs.eof(); rs.siguiente()) {
        const QString empresa = texto(0);
        if (primero || empresa != transporte) {
            if (!primero) total_grupo(h, bultos);
            bultos = 0;
            agregar_encabezado_transporte(h, empresa);
            transporte = empresa;
            primero = false;
        }
        agregar_fila_hoja(h);
        const int r = h.filas();
        h.escribir_casilla(1, r, f.guia > 0);
        static const char etiqueta = 0;  // worked out once per style, not per row
        h.modificar_estilo(1, r, &etiqueta, 0, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
        auto txt = [&](int col, const QString& t, bool centrada = false, bool multi = false) {
            escribir_celda_texto(h, col, r, t, false, 9, true, multi, centrada, false);
        };
        txt(2, fecha_dma(a_fecha(rs.campo(1))), true);
        txt(3, texto(2) + QLatin1Char(' ') + texto(3), true);
        txt(4, texto(4));
        txt(5, texto(5));
        txt(6, texto(6), false, true);
        h.set_lista(7, r, lista_zonas);
        escribir_celda_texto(h, 7, r, texto(7), false, 9, false, false, false, false);
        escribir_celda_texto(h, 8, r, texto(8), false, 9, false, false, false, false);
        escribir_celda_numero(h, 9, r, a_doble(rs.campo(9)), false, 9, false, true);
        const QVariant paquetes = rs.campo(10);
        txt(10, a_texto(paquetes), true);
        escribir_celda_texto(h, 11, r, texto(11), false, 9, false, false, true, false);
        txt(12, texto(12));
        txt(13, texto(13));
        txt(14, texto(14) + QLatin1Char('-') + texto(15));
        bultos += a_entero(paquetes);
        if (avanzar && !avanzar()) return false;
    }
    total_grupo(h, bultos);
    return true;
}

}  // namespace morvel
