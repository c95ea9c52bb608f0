#include "production/costo_produccion.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "inventory/consultas_costo.h"
#include "inventory/existencia_fecha.h"
#include "production/rutinas_produccion.h"

#include <QHash>

namespace morvel {

namespace {

const QColor kColor3D(227, 227, 227);
const QString kFormato3 = QStringLiteral("#,##0.000");

QString letra(int columna) { return QString(QChar(u'A' + columna - 1)); }

void numero3(Hoja& h, int columna, int fila, double valor) {
    h.escribir_numero(columna, fila, valor);
    h.set_formato(columna, fila, kFormato3);
}

void formula3(Hoja& h, int columna, int fila, const QString& formula) {
    h.escribir_formula(columna, fila, formula);
    h.set_formato(columna, fila, kFormato3);
}

void fila_negrita(Hoja& h, int fila) {
    h.modificar_estilo(Rango{1, fila, h.columnas(), fila}, [](EstiloCelda& e) { e.negrita = true; });
}

void encabezados(Hoja& h, const PeticionCosto& p, const QStringList& titulos) {
    agregar_fila_hoja(h);  // row 6: the bill
    h.escribir_texto(1, 6, p.codigo + QLatin1Char(' ') + p.descripcion);
    h.modificar_estilo(1, 6, [](EstiloCelda& e) {
        e.negrita = true;
        e.tamano = 10;
    });
    agregar_fila_hoja(h);  // row 7: the column headings
    for (int c = 1; c <= titulos.size(); ++c) {
        h.escribir_texto(c, 7, titulos[c - 1]);
        h.modificar_estilo(c, 7, [](EstiloCelda& e) {
            e.negrita = true;
            e.color_fondo = kColor3D;
        });
    }
}

// Unit descriptions of the components, read once.
QString unidad(QHash<int, QString>& cache, int id) {
    auto it = cache.find(id);
    if (it == cache.end()) it = cache.insert(id, buscar_descripcion_por_id(id, QStringLiteral("unidad")));
    return *it;
}

}  // namespace

std::vector<ComponenteCosto> componentes_costo(int enc_id, double a_producir) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT r.ren_art, r.ren_des, r.ren_cant, r.ren_uni, e.enc_cant FROM rencomponente r "
                            "INNER JOIN enccomponente e ON r.ren_com = e.enc_id "
                            "INNER JOIN articulos a ON a.codigo = r.ren_art "
                            "INNER JOIN alm_art w ON w.id_alm = a.cod_alm WHERE e.enc_id = ?"),
             {enc_id});
    std::vector<ComponenteCosto> r;
    for (; !rs.eof(); rs.siguiente()) {
        ComponenteCosto c;
        c.codigo = rs.texto(QStringLiteral("ren_art"));
        c.descripcion = rs.texto(QStringLiteral("ren_des"));
        c.cantidad = rs.doble(QStringLiteral("ren_cant"));
        c.unidad = rs.entero(QStringLiteral("ren_uni"));
        c.base = rs.doble(QStringLiteral("enc_cant"));
        if (c.base == 0)
            throw ErrorBD(QStringLiteral("La fórmula tiene cantidad 0: indique en el componente la cantidad que produce"));
        c.requerida = c.cantidad * (a_producir / c.base);
        r.push_back(c);
    }
    return r;
}

void llenar_costo_produccion(Hoja& h, const PeticionCosto& p) {
    const bool almacen = p.almacen > 0;
    const std::vector<ComponenteCosto> componentes = componentes_costo(p.enc_id, p.a_producir);
    QHash<int, QString> unidades;
    dimensionar_hoja_reporte(h, 5, almacen ? 7 : 9);
    preparar_encabezado_reporte(h, almacen ? QStringLiteral("Costo de Producción por Almacenes") : QStringLiteral("Costo de producción"),
                                1, false, 0, 0, 0, 0, false, 2);
    if (almacen) {
        encabezados(h, p,
                    {QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Medida"), QStringLiteral("Cantidad"),
                     QStringLiteral("Existencia en Almacén"), QStringLiteral("Diferencia"), QStringLiteral("Variación")});
        for (int c = 4; c <= 7; ++c) h.set_ancho_columna(c, 11);
        h.modificar_estilo(4, 7, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
        h.modificar_estilo(6, 7, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
        h.modificar_estilo(5, 7, [](EstiloCelda& e) {
            e.alineacion_h = AlineacionH::Centro;
            e.ajustar = true;
        });
        h.modificar_estilo(7, 7, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
        h.set_alto_fila(7, h.alto_necesario_fila(7));
        // The stock of every component in one grouped query, by the rules of the stock at a date.
        FiltroExistencias f;
        f.fecha = p.fecha;
        f.almacen = p.almacen;
        for (const ComponenteCosto& c : componentes) f.articulos << c.codigo;
        const ExistenciasFecha existencias = componentes.empty() ? ExistenciasFecha{} : existencias_a_fecha(f);
        for (const ComponenteCosto& c : componentes) {
            agregar_fila_hoja(h);
            const int r = h.filas();
            const double existencia = existencias.existencia(c.codigo);
            const double diferencia = existencia - c.requerida;
            h.escribir_texto(1, r, c.codigo);
            h.escribir_texto(2, r, c.descripcion);
            h.escribir_texto(3, r, unidad(unidades, c.unidad));
            numero3(h, 4, r, c.requerida);
            numero3(h, 5, r, existencia);
            numero3(h, 6, r, diferencia);
            h.escribir_texto(7, r, diferencia > 0 ? QStringLiteral("Aprobado") : QStringLiteral("Verificar"));
            h.modificar_estilo(7, r, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
            if (diferencia < 0)
                h.modificar_estilo(Rango{1, r, 7, r}, [](EstiloCelda& e) { e.color_fondo = QColor(255, 255, 0); });
        }
        bloquear_hoja_reporte(h);
        return;
    }
    encabezados(h, p,
                {QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Medida"), QStringLiteral("Cantidad"),
                 QStringLiteral("Costo Prom"), QStringLiteral("Total"), QStringLiteral("Ult. Costo"), QStringLiteral("Total"),
                 QStringLiteral("Variación")});
    for (int c = 4; c <= 9; ++c) h.modificar_estilo(c, 7, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    for (const ComponenteCosto& c : componentes) {
        const double promedio = costo_promedio_entradas_a_fecha(c.codigo, p.fecha);
        const double ultimo = ultimo_costo_entrada_a_fecha(c.codigo, p.fecha);
        agregar_fila_hoja(h);
        const int r = h.filas();
        const QString n = QString::number(r);
        h.escribir_texto(1, r, c.codigo);
        h.escribir_texto(2, r, c.descripcion);
        h.escribir_texto(3, r, unidad(unidades, c.unidad));
        numero3(h, 4, r, c.requerida);
        numero3(h, 5, r, promedio);
        formula3(h, 6, r, QStringLiteral("D") + n + QStringLiteral("*E") + n);
        numero3(h, 7, r, ultimo);
        formula3(h, 8, r, QStringLiteral("D") + n + QStringLiteral("*G") + n);
        formula3(h, 9, r, QStringLiteral("F") + n + QStringLiteral("-H") + n);
    }
    agregar_fila_hoja(h);
    const int total = h.filas();
    h.escribir_texto(3, total, QStringLiteral("Total General:"));
    for (int c = 4; c <= 9; ++c)
        formula3(h, c, total, QStringLiteral("SUM(") + letra(c) + QStringLiteral("8:") + letra(c) + QString::number(total - 1) + QLatin1Char(')'));
    fila_negrita(h, total);
    agregar_fila_hoja(h);
    const int precio_fila = h.filas();
    const double precio = ultimo_precio_venta_a_fecha(buscar_producto_formula(p.enc_id), p.fecha);
    h.escribir_texto(1, precio_fila, QStringLiteral("Ult. Precio de Venta"));
    numero3(h, 3, precio_fila, precio);
    numero3(h, 4, precio_fila, p.a_producir * precio);
    fila_negrita(h, precio_fila);
}

}  // namespace morvel
