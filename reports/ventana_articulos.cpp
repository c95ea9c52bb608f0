#include "reports/ventana_articulos.h"

#include "core/rutinas/listas.h"

#include <QComboBox>

#include <exception>

namespace morvel {

VarianteReporte variante_reporte_articulos(const QString& nombre, const QString& titulo) {
    VarianteReporte v;
    v.nombre = nombre;
    v.titulo = titulo;
    v.fechas = true;
    v.fechas_vacias = true;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.caja_articulo = true;
    v.articulo_conserva = true;
    v.etiqueta_articulo = QStringLiteral("Artículo:");
    v.auditoria_entrada = true;
    v.margenes = MargenesImpresion{100, 100, 100, 1000};
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    return v;
}

VarianteReporte variante_resumen_articulos(const QString& nombre, const QString& titulo) {
    VarianteReporte v = variante_reporte_articulos(nombre, titulo);
    v.filas_iniciales = 4;
    v.columnas_iniciales = 6;
    v.titulo_inicial = QStringLiteral("Resumen Artículos");
    return v;
}

void agregar_presentacion_y_filtro(MarcoReporte& m, QComboBox*& grupo, QComboBox*& filtro, const QString& nombre_filtro) {
    grupo = new QComboBox(&m);
    grupo->setObjectName(QStringLiteral("cmbGrupo"));
    grupo->addItems({QStringLiteral("(Ninguno)"), QStringLiteral("Grupo Artículo"), QStringLiteral("Listado General"),
                     QStringLiteral("Presentación")});
    m.agregar_filtro(QStringLiteral("Seleccione:"), grupo);
    filtro = new QComboBox(&m);
    filtro->setObjectName(nombre_filtro);
    m.agregar_filtro(QStringLiteral("Filtro:"), filtro);
}

void cargar_filtro_grupo_articulos(QComboBox* filtro, GrupoArticulos grupo) {
    filtro->clear();
    try {
        if (grupo == GrupoArticulos::GrupoArticulo)
            cargar_combo(QStringLiteral("(Todos)"), filtro, QStringLiteral("SELECT codigo, descripcion FROM tipoart ORDER BY descripcion"));
        else if (grupo == GrupoArticulos::Presentacion)
            cargar_combo(QStringLiteral("(Todos)"), filtro, QStringLiteral("SELECT pre_id, pre_des FROM presentacion ORDER BY pre_des"));
    } catch (const std::exception&) {
    }
}

}  // namespace morvel
