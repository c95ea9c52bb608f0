#include "sales/precios/frm_act_precio.h"

#include "core/archivos_texto.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_numero.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/interfaz.h"
#include "sales/precios/ajuste_precios.h"

#include <QGroupBox>
#include <QFormLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace morvel {

namespace {

// The frame "Ajustar" beside the filters: what the listed prices are adjusted by.
QGroupBox* marco_ajustar(QWidget* padre, std::initializer_list<std::pair<QString, QWidget*>> controles) {
    auto* m = new QGroupBox(QStringLiteral("Ajustar"), padre);
    m->setObjectName(QStringLiteral("fraAjustar"));
    auto* capa = new QFormLayout(m);
    for (const auto& [etiqueta, control] : controles) {
        control->setParent(m);
        if (etiqueta.isEmpty())
            capa->addRow(control);
        else
            capa->addRow(etiqueta, control);
    }
    return m;
}

const QString kTitulo = QStringLiteral("Ajuste de Precios en Lotes");
const QString kIrreversible = QStringLiteral("Este proceso es irreversible, ¿Está seguro de continuar?");
const QString kExito = QStringLiteral("Proceso Realizado con Éxito!!");
constexpr int kPrimeraFila = 8;

QComboBox* combo(QWidget* padre, const char* nombre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QLatin1String(nombre));
    return c;
}

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QLatin1String(nombre));
    return b;
}

QString codigo_item(const QComboBox* c) { return c->currentIndex() > 0 ? valor_oculto_combo(c->currentText(), 100).trimmed() : QString(); }

FiltrosArticulos filtros(const QComboBox* gru, const QComboBox* pres, const QComboBox* uni, const QComboBox* clas,
                         const QComboBox* marca) {
    FiltrosArticulos f;
    f.grupo = codigo_item(gru);
    f.presentacion = codigo_item(pres).toInt();
    f.unidad = codigo_item(uni).toInt();
    if (clas) f.clasificacion = codigo_item(clas).toInt();
    if (marca->currentIndex() > 0) f.marca = marca->currentText().trimmed();
    return f;
}

void llenar_filtros(QComboBox* gru, QComboBox* pres, QComboBox* uni, QComboBox* marca) {
    cargar_combo(QStringLiteral("(Todos)"), gru, QStringLiteral("SELECT codigo, descripcion FROM tipoart"));
    cargar_combo(QStringLiteral("(Todos)"), pres, QStringLiteral("SELECT pre_id, pre_des FROM presentacion ORDER BY pre_des"));
    cargar_combo(QStringLiteral("(Todos)"), uni, QStringLiteral("SELECT uni_id, uni_des FROM unidad ORDER BY uni_des"));
    cargar_marcas_articulos(marca);
}

// The heading cells of rows 6 and 7 (grey, with borders).
void titulos(Hoja& h, const std::vector<std::pair<int, QString>>& fila6, const QStringList& fila7) {
    const QColor gris(192, 192, 192);
    for (const auto& [col, t] : fila6) {
        h.escribir_texto(col, 6, t);
        h.unir(col, 6, 2, 1);
    }
    for (int i = 0; i < fila7.size(); ++i) h.escribir_texto(i + 1, 7, fila7[i]);
    h.modificar_estilo(Rango{1, 6, int(fila7.size()), 7}, [&](EstiloCelda& e) {
        e.color_fondo = gris;
        e.negrita = true;
        e.alineacion_h = AlineacionH::Centro;
    });
    h.set_bordes(Rango{1, 6, int(fila7.size()), 7}, EstiloBorde::Fino);
}

VarianteReporte variante_precios(const char* nombre, const QString& titulo) {
    VarianteReporte v;
    v.nombre = QLatin1String(nombre);
    v.titulo = titulo;
    v.modulo = QStringLiteral("Inventario");
    v.bloquear = false;
    return v;
}

}  // namespace

// ---------------------------------------------------------------- FrmActPrecio
FrmActPrecio::FrmActPrecio(QWidget* padre)
    : MarcoReporte(variante_precios("FrmActPrecio", QStringLiteral("Actualizar Precios")), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    cmbGru = combo(this, "cmbGru");
    cmbPres = combo(this, "cmbPres");
    cmbUnidad = combo(this, "cmbUnidad");
    cmbMarca = combo(this, "cmbMarca");
    cmbPrecio = combo(this, "cmbPrecio");
    cmbPrecio->addItems({QStringLiteral("Precio1"), QStringLiteral("Precio2"), QStringLiteral("Precio3"), QStringLiteral("Precio4")});
    txtporc = new QLineEdit(QStringLiteral("0,00"), this);
    txtporc->setObjectName(QStringLiteral("txtporc"));
    txtDecimal = new QLineEdit(QStringLiteral("2"), this);
    txtDecimal->setObjectName(QStringLiteral("txtDecimal"));
    cmdVista = boton(this, "cmdVista", QStringLiteral("Vista Previa"));
    cmdAjustar = boton(this, "cmdAjustar", QStringLiteral("Procesar"));
    cmdImportar = boton(this, "cmdImportar", QStringLiteral("Importar Archivo"));
    cmdCavidad = boton(this, "cmdCavidad", QStringLiteral("Importar Cavidad"));
    cmdCosto = boton(this, "cmdCosto", QStringLiteral("Importar Costo"));
    agregar_filtro(QStringLiteral("Grupo Artículos:"), cmbGru);
    agregar_filtro(QStringLiteral("Presentación:"), cmbPres);
    agregar_filtro(QStringLiteral("Medida:"), cmbUnidad);
    agregar_filtro(QStringLiteral("Marca"), cmbMarca);
    agregar_filtro(QStringLiteral("Precio"), cmbPrecio);
    agregar_filtro(QString(), marco_ajustar(this, {{QStringLiteral("Porcentaje"), txtporc}, {QStringLiteral("Decimales"), txtDecimal}}));
    limitar_digitos(txtporc, QStringLiteral("Porcentaje"));
    for (QPushButton* b : {cmdVista, cmdAjustar, cmdImportar, cmdCavidad, cmdCosto}) agregar_filtro(QString(), b);
    connect(cmdVista, &QPushButton::clicked, this, &FrmActPrecio::vista_previa);
    connect(cmdAjustar, &QPushButton::clicked, this, &FrmActPrecio::procesar);
    connect(cmdImportar, &QPushButton::clicked, this, &FrmActPrecio::importar_archivo);
    connect(cmdCavidad, &QPushButton::clicked, this, &FrmActPrecio::importar_cavidad);
    connect(cmdCosto, &QPushButton::clicked, this, &FrmActPrecio::importar_costo);
    terminar_carga();
    cmbPrecio->setCurrentIndex(0);
    dimensionar_hoja_reporte(hoja(), 7, 8);
    preparar_encabezado_reporte(hoja(), kTitulo, 1, false, 0, 0, 0, 0, false, 2);
    encabezado_columnas(hoja(), 8);
    llenar_filtros(cmbGru, cmbPres, cmbUnidad, cmbMarca);
}

void FrmActPrecio::encabezado_columnas(Hoja& h, int columnas) {
    const double anchos[] = {12.25, 34.1, 12.58, 12.58, 11.75, 12.75};
    for (int c = 1; c <= 6; ++c) h.set_ancho_columna(c, anchos[c - 1]);
    titulos(h, {{3, QStringLiteral("Precio Actual")}, {5, QStringLiteral("Precio Ajustado")}},
            {QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Monto Base"), QStringLiteral("Monto Base + IVA"),
             QStringLiteral("Monto Base"), QStringLiteral("Monto Base + IVA")});
    if (columnas == 8) {
        h.ocultar_columna(7);
        h.ocultar_columna(8);
    }
}

void FrmActPrecio::llenar(Hoja& h) {
    dimensionar_hoja_reporte(h, 7, 8);
    encabezado_columnas(h, 8);
    if (cmbPrecio->currentIndex() >= 0) columna_precio_ = columna_precio_lista(cmbPrecio->currentIndex() + 1);
    llenar_lista_precios(conexion(), h, filtros(cmbGru, cmbPres, cmbUnidad, nullptr, cmbMarca), columna_precio_, formula_ajuste(), hoy(),
                         [this] { return avanzar(); });
}

QString FrmActPrecio::formula_ajuste() const {
    double p = 0;
    leer_numero_regional(txtporc->text(), p);
    return formula_ajuste_precio(p, txtDecimal->text());
}

void FrmActPrecio::vista_previa() {
    double p = 0;
    if (!leer_numero_regional(txtporc->text(), p)) {
        mostrar_advertencia(QStringLiteral("El porcentaje colocado esta errado"));
        txtporc->setText(QStringLiteral("0,00"));
        return;
    }
    if (p == 0) {
        mostrar_advertencia(QStringLiteral("El porcentaje debe ser distinto de 0,00"));
        return;
    }
    ajustar_lista_precios(hoja(), kPrimeraFila, formula_ajuste());
}

void FrmActPrecio::procesar() {
    if (!permiso_escritura(QStringLiteral("04.012"), 2)) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    if (preguntar(kIrreversible)) {
        const Hoja& h = hoja();
        std::vector<PrecioNuevo> precios;
        for (int r = kPrimeraFila; r <= h.filas(); ++r) {
            PrecioNuevo p;
            p.codigo = h.texto(1, r);
            p.precio = h.numero(5, r);
            if (h.columnas() >= 8) {
                p.desde = h.numero(7, r);
                p.hasta = h.numero(8, r);
            }
            p.rango = p.desde != 0 || p.hasta != 0;
            precios.push_back(p);
        }
        try {
            escribir_precios(conexion(), columna_precio_, precios);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
            return;
        }
        mostrar_informacion(kExito);
    }
    txtporc->setText(QStringLiteral("0,00"));
    VerReporte();
}

void FrmActPrecio::importar_archivo() {
    mostrar_informacion(QStringLiteral("El archivo a migrar debe tener lo siguiente:\nCódigo\nPrecio\n"));
    Traspaso& t = traspaso();
    t.ruta_archivo = ui().abrir_archivo(QStringLiteral("Importar Archivo"), QString(), QStringLiteral("(*.csv) (*.csv)"));
    if (t.ruta_archivo.isEmpty()) {
        mostrar_advertencia(QStringLiteral("No ha seleccionado un archivo"));
        return;
    }
    Hoja& h = hoja();
    dimensionar_hoja_reporte(h, 7, 6);
    // The whole file is read first: a line that does not read shows no price of the file.
    try {
        llenar_precios_importados(h, leer_precios_importados(conexion(), t.ruta_archivo, columna_precio_), hoy());
    } catch (const ErrorBD& e) {
        dimensionar_hoja_reporte(h, 7, 6);
        mostrar_advertencia(QString(), e.mensaje());
    }
    fpReporte->aplicar_estructura();
}

void FrmActPrecio::importar_columna(bool costo) {
    const QString campo = costo ? QStringLiteral("Costo") : QStringLiteral("Cavidad");
    mostrar_informacion(QStringLiteral("El archivo a migrar debe tener lo siguiente:\nCódigo\n") + campo + u'\n');
    if (!preguntar(costo ? QStringLiteral("¿Desea cargar los costos?") : QStringLiteral("¿Desea cargar la cavidad?"))) return;
    Traspaso& t = traspaso();
    t.ruta_archivo = ui().abrir_archivo(campo, QString(), QString());
    if (t.ruta_archivo.isEmpty()) {
        mostrar_advertencia(QStringLiteral("No seleccionó ningún archivo"));
        return;
    }
    const bool titulo = preguntar(QStringLiteral("¿El archivo tiene título?"));
    if (!preguntar(costo ? QStringLiteral("¿Esto actualizará los costos, desea continuar?")
                         : QStringLiteral("¿Esto actualizará la cavidad, desea continuar?")))
        return;
    try {
        importar_columna_articulos(conexion(), costo ? QStringLiteral("pro_costo") : QStringLiteral("cavidad"),
                                              t.ruta_archivo, titulo);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso Realizado Con Éxito!!, consulte los artículos"));
}

// ---------------------------------------------------------------- FrmFactor
FrmFactor::FrmFactor(QWidget* padre)
    : MarcoReporte(variante_precios("FrmFactor", QStringLiteral("Ajustar Factor")), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    cmbGru = combo(this, "cmbGru");
    cmbPres = combo(this, "cmbPres");
    cmbUnidad = combo(this, "cmbUnidad");
    cmbClas = combo(this, "cmbClas");
    cmbMarca = combo(this, "cmbMarca");
    cmbOrdenar = combo(this, "cmbOrdenar");
    cmbOrdenar->addItems({QStringLiteral("Código"), QStringLiteral("Descripción")});
    txtporc = new QLineEdit(QStringLiteral("0,00"), this);
    txtporc->setObjectName(QStringLiteral("txtporc"));
    chkPorc = new QCheckBox(QStringLiteral("Porcentaje"), this);
    chkPorc->setObjectName(QStringLiteral("chkPorc"));
    cmdVista = boton(this, "cmdVista", QStringLiteral("Vista Previa"));
    cmdAjustar = boton(this, "cmdAjustar", QStringLiteral("Procesar"));
    cmdImportar = boton(this, "cmdImportar", QStringLiteral("Importar Archivo"));
    agregar_filtro(QStringLiteral("Grupo Artículos:"), cmbGru);
    agregar_filtro(QStringLiteral("Presentación:"), cmbPres);
    agregar_filtro(QStringLiteral("Medida:"), cmbUnidad);
    agregar_filtro(QStringLiteral("Clasificación:"), cmbClas);
    agregar_filtro(QStringLiteral("Marca"), cmbMarca);
    agregar_filtro(QStringLiteral("Ordenar por:"), cmbOrdenar);
    agregar_filtro(QString(), marco_ajustar(this, {{QStringLiteral("Factor:"), txtporc}, {QString(), chkPorc}}));
    limitar_digitos(txtporc, QStringLiteral("Factor"));
    for (QPushButton* b : {cmdVista, cmdAjustar, cmdImportar}) agregar_filtro(QString(), b);
    connect(cmdVista, &QPushButton::clicked, this, &FrmFactor::vista_previa);
    connect(cmdAjustar, &QPushButton::clicked, this, &FrmFactor::procesar);
    connect(cmdImportar, &QPushButton::clicked, this, &FrmFactor::importar_archivo);
    terminar_carga();
    cmbOrdenar->setCurrentIndex(0);
    dimensionar_hoja_reporte(hoja(), 7, 4);
    preparar_encabezado_reporte(hoja(), kTitulo, 1, false, 0, 0, 0, 0, false, 2);
    encabezado_columnas(hoja());
    cargar_combo(QStringLiteral("(Seleccione)"), cmbClas,
                 QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 3 ORDER BY cla_des"));
    llenar_filtros(cmbGru, cmbPres, cmbUnidad, cmbMarca);
}

void FrmFactor::encabezado_columnas(Hoja& h) {
    const double anchos[] = {12.25, 34.1, 12.58, 12.58};
    for (int c = 1; c <= 4; ++c) h.set_ancho_columna(c, anchos[c - 1]);
    titulos(h, {{3, QStringLiteral("Ajustar Factor")}},
            {QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Actual"), QStringLiteral("Nuevo")});
}

void FrmFactor::llenar(Hoja& h) {
    dimensionar_hoja_reporte(h, 7, 4);
    encabezado_columnas(h);
    FiltrosArticulos f = filtros(cmbGru, cmbPres, cmbUnidad, cmbClas, cmbMarca);
    f.por_descripcion = cmbOrdenar->currentIndex() == 1;
    // each row written as it is read: a failure part way leaves the rows written
    listar_factores(conexion(), f, [&](const FilaFactor& a) {
        agregar_fila_hoja(h);
        const int r = h.filas();
        h.escribir_texto(1, r, a.codigo);
        h.escribir_texto(2, r, a.descripcion);
        escribir_celda_numero(h, 3, r, a.factor, false, 10, false, false);
        escribir_celda_numero(h, 4, r, 0, false, 10, false, false);
        return avanzar();
    });
}

void FrmFactor::vista_previa() {
    double x = 0;
    if (!leer_numero_regional(txtporc->text(), x)) {
        mostrar_advertencia(QStringLiteral("El factor colocado esta errado"));
        txtporc->setText(QStringLiteral("0,00"));
        return;
    }
    if (x == 0) {
        mostrar_advertencia(QStringLiteral("El porcentaje debe ser distinto de 0,00"));
        return;
    }
    if (chkPorc->isChecked()) x = 1 + x / 100;
    Hoja& h = hoja();
    for (int r = kPrimeraFila; r <= h.filas(); ++r) h.escribir_numero(4, r, chkPorc->isChecked() ? x * h.numero(3, r) : x);
}

void FrmFactor::procesar() {
    Traspaso& t = traspaso();
    t.clave_supervisor.clear();
    const QString nombre = pedir_clave_supervisor();
    if (nombre.isEmpty()) return;
    t.clave_supervisor = nombre;
    if (preguntar(kIrreversible)) {
        const Hoja& h = hoja();
        std::vector<std::pair<QString, double>> factores;
        for (int r = kPrimeraFila; r <= h.filas(); ++r) factores.emplace_back(h.texto(1, r), h.numero(4, r));
        try {
            escribir_factores(conexion(), factores);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
            return;
        }
        mostrar_informacion(kExito);
    }
    txtporc->setText(QStringLiteral("0,00"));
    VerReporte();
}

void FrmFactor::importar_archivo() {
    Traspaso& t = traspaso();
    t.ruta_archivo = ui().abrir_archivo(QStringLiteral("Importar Archivo"), QString(), QStringLiteral("(*.csv) (*.csv)"));
    if (t.ruta_archivo.isEmpty()) {
        mostrar_advertencia(QStringLiteral("No ha seleccionado un archivo"));
        return;
    }
    Hoja& h = hoja();
    dimensionar_hoja_reporte(h, 7, 4);
    // The whole file is read first: a line that does not read shows no factor of the file.
    try {
        for (const auto& [a, nuevo] : leer_factores_importados(conexion(), t.ruta_archivo)) {
            agregar_fila_hoja(h);
            const int r = h.filas();
            h.escribir_texto(1, r, a.codigo);
            h.escribir_texto(2, r, a.descripcion);
            escribir_celda_numero(h, 3, r, a.factor, false, 10, false, false);
            escribir_celda_numero(h, 4, r, nuevo, false, 10, false, false);
        }
    } catch (const ErrorBD& e) {
        dimensionar_hoja_reporte(h, 7, 4);
        mostrar_advertencia(QString(), e.mensaje());
    }
    fpReporte->aplicar_estructura();
}

}  // namespace morvel
