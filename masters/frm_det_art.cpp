#include "masters/frm_det_art.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/interfaz.h"
#include "masters/frm_listas_comun.h"
#include "core/ui/formularios.h"
#include "core/ui/pasos_carga.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kCorvina = QStringLiteral("Corvina");
const QString kRegDsn = QStringLiteral("RegDsn");
const QString kTodos = QStringLiteral("(Todos)");

template <class T>
T* control(QWidget* padre, const char* nombre) {
    auto* w = new T(padre);
    w->setObjectName(QString::fromUtf8(nombre));
    return w;
}

QString codigo_combo(const QComboBox* c) { return c->currentIndex() > 0 ? valor_oculto_combo(c->currentText()) : QString(); }

}  // namespace

FrmDetArt::FrmDetArt(QWidget* padre) : QWidget(padre), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmDetArt"));
    setWindowTitle(QStringLiteral("Artículos"));

    auto* seleccion = new QGroupBox(QStringLiteral("Seleccione"), this);
    cmbtip = control<QComboBox>(seleccion, "cmbtip");
    cmbtip->addItems({kTodos, QStringLiteral("Inventario"), QStringLiteral("Servicio")});
    cmbGru = control<QComboBox>(seleccion, "cmbGru");
    cmbPres = control<QComboBox>(seleccion, "cmbPres");
    cmbAlm = control<QComboBox>(seleccion, "cmbAlm");
    cmbUnidad = control<QComboBox>(seleccion, "cmbUnidad");
    cmbClas2 = control<QComboBox>(seleccion, "cmbClas2");
    txtDescrip = control<QLineEdit>(seleccion, "txtDescrip");
    chkFotos = control<QCheckBox>(seleccion, "chkFotos");
    chkFotos->setText(QStringLiteral("Sin Fotos"));
    chkCuentas = control<QCheckBox>(seleccion, "chkCuentas");
    chkCuentas->setText(QStringLiteral("Cuentas Contables"));
    cmbMov = control<QComboBox>(seleccion, "cmbMov");
    cmbMov->addItems({QStringLiteral("(Seleccione Movimiento)"), QStringLiteral("Solo Compras"), QStringLiteral("Solo Ventas"),
                      QStringLiteral("Solo Compras (sin cuenta contable)"), QStringLiteral("Solo Ventas (sin cuenta contable)")});
    cmbOrdenar = control<QComboBox>(seleccion, "cmbOrdenar");
    cmbOrdenar->addItems({QStringLiteral("Código"), QStringLiteral("Descripción")});
    cmbFiltrar = control<QComboBox>(seleccion, "cmbFiltrar");
    cmbFiltrar->addItems({kTodos, QStringLiteral("Activos"), QStringLiteral("Inactivos")});
    chkCosto = control<QCheckBox>(seleccion, "chkCosto");
    chkCosto->setText(QStringLiteral("Incluir costo de la ficha del artículo"));
    chkCavidad = control<QCheckBox>(seleccion, "chkCavidad");
    chkCavidad->setText(QStringLiteral("Incluye la cavidad en el  listado"));
    cmbFiltroAlm = control<QComboBox>(seleccion, "cmbFiltroAlm");
    cmbFiltroAlm->addItems(
        {QStringLiteral("(Todos los Artículos)"), QStringLiteral("Solo con existencia"), QStringLiteral("Sin existencia")});

    auto* g = new QGridLayout(seleccion);
    const auto fila = [&](int f, int c, const QString& texto, QWidget* w) {
        g->addWidget(new QLabel(texto, seleccion), f, c);
        g->addWidget(w, f, c + 1);
    };
    fila(0, 0, QStringLiteral("Artículo:"), cmbtip);
    fila(0, 2, QStringLiteral("Grupo Artículos:"), cmbGru);
    fila(0, 4, QStringLiteral("Presen/Modelo:"), cmbPres);
    fila(1, 0, QStringLiteral("Almacén:"), cmbAlm);
    fila(1, 2, QStringLiteral("Medida:"), cmbUnidad);
    fila(1, 4, QStringLiteral("Asociado a:"), cmbClas2);
    fila(2, 0, QStringLiteral("Buscar:"), txtDescrip);
    fila(2, 2, QStringLiteral("Ordenar por:"), cmbOrdenar);
    // the long lists over more than one column, so the frame fits a small screen
    g->addWidget(cmbFiltrar, 2, 4, 1, 2);
    g->addWidget(chkFotos, 3, 0);
    g->addWidget(cmbFiltroAlm, 3, 1, 1, 2);
    g->addWidget(cmbMov, 3, 3, 1, 3);
    g->addWidget(chkCuentas, 4, 0, 1, 2);
    g->addWidget(chkCosto, 4, 2, 1, 2);
    g->addWidget(chkCavidad, 4, 4, 1, 2);

    auto* csv = new QGroupBox(QStringLiteral("Generar CSV"), this);
    txtRuta = control<QLineEdit>(csv, "txtRuta");
    cmddir = control<QPushButton>(csv, "cmddir");
    cmddir->setText(QStringLiteral("..."));
    cmdXmlRet = control<QPushButton>(csv, "cmdXmlRet");
    cmdXmlRet->setText(QStringLiteral("Generar"));
    auto* gc = new QGridLayout(csv);
    gc->addWidget(new QLabel(QStringLiteral("Guardar en"), csv), 0, 0);
    gc->addWidget(txtRuta, 1, 0);
    gc->addWidget(cmddir, 1, 1);
    gc->addWidget(cmdXmlRet, 2, 0, 1, 2);

    lblDolar = control<QLabel>(this, "lblDolar");
    fpReporte = crear_grilla_lista(*hoja_, this, QStringLiteral("fpReporte"),
                                   QStringLiteral("Doble clic para ver la información o agregar una nueva venta"));

    auto* capa = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(seleccion, 1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(csv);
    derecha->addWidget(lblDolar);
    derecha->addStretch(1);
    arriba->addLayout(derecha);
    capa->addLayout(arriba);
    capa->addWidget(fpReporte, 1);

    connect(txtDescrip, &QLineEdit::returnPressed, this, &FrmDetArt::VerReporte);
    connect(chkCuentas, &QCheckBox::clicked, this, &FrmDetArt::VerReporte);
    connect(cmddir, &QPushButton::clicked, this, &FrmDetArt::elegir_carpeta);
    connect(cmdXmlRet, &QPushButton::clicked, this, &FrmDetArt::generar_csv_articulos);
    connect(fpReporte, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir_fila(i.row() + 1); });

    aplicar_estilo_formulario(this);
    cmbtip->setCurrentIndex(0);
    cmbOrdenar->setCurrentIndex(0);
    preparar_lista_articulos(*hoja_, filtro());
    cmbFiltroAlm->setCurrentIndex(0);
    // a saved filter the list does not hold is reported and the list keeps its item
    bool numero = false;
    const int guardado = leer_ajuste(kCorvina, kRegDsn, QStringLiteral("filtro"), 0).toInt(&numero);
    if (numero && guardado >= 0 && guardado < cmbFiltrar->count())
        cmbFiltrar->setCurrentIndex(guardado);
    else
        mostrar_advertencia(QString(), kValorNoValido);
    cargar_filtros();
    cmbMov->setCurrentIndex(0);
    txtRuta->setText(leer_ajuste(kCorvina, kRegDsn, QStringLiteral("RutaIslr"), carpeta_datos()).toString());
    al_activar_ventana(this, [this] { mostrar_dolar(); });
}

FrmDetArt::~FrmDetArt() {
    delete fpReporte;  // the view goes before its sheet
}

void FrmDetArt::cargar_filtros() {
    cargar_combo(kTodos, cmbGru, QStringLiteral("SELECT codigo, descripcion FROM tipoart ORDER BY descripcion"));
    cargar_combo(kTodos, cmbPres, QStringLiteral("SELECT pre_id, pre_des FROM presentacion ORDER BY pre_des"));
    cargar_combo(kTodos, cmbUnidad, QStringLiteral("SELECT uni_id, uni_des FROM unidad ORDER BY uni_des"));
    const int sede = sesion().usuario_sede;
    cargar_combo(kTodos, cmbAlm,
                 QStringLiteral("SELECT id_alm, desc_alm FROM alm_art") +
                     (sede > 0 ? QStringLiteral(" WHERE campus = %1").arg(sede) : QString()) +
                     QStringLiteral(" ORDER BY desc_alm"));
    if (empresa().empresa_alm_art > 0)
        asignar_texto_combo(cmbAlm, QStringLiteral("SELECT id_alm, desc_alm FROM alm_art WHERE id_alm = %1")
                                        .arg(empresa().empresa_alm_art));
    cargar_combo(QStringLiteral("(Seleccione)"), cmbClas2,
                 QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 4 ORDER BY cla_des"));
}

FiltroListaArticulos FrmDetArt::filtro() const {
    FiltroListaArticulos f;
    f.tipo = cmbtip->currentIndex() > 0 ? cmbtip->currentText() : QString();
    f.grupo = codigo_combo(cmbGru);
    f.presentacion = codigo_combo(cmbPres).toInt();
    f.unidad = codigo_combo(cmbUnidad).toInt();
    f.clasificacion = codigo_combo(cmbClas2).toInt();
    f.almacen = codigo_combo(cmbAlm).toInt();
    f.texto = txtDescrip->text();
    f.sin_fotos = chkFotos->isChecked();
    f.cuentas = chkCuentas->isChecked();
    f.costo = chkCosto->isChecked();
    f.cavidad = chkCavidad->isChecked();
    f.movimiento = qMax(0, cmbMov->currentIndex());
    f.orden = qMax(0, cmbOrdenar->currentIndex());
    f.estado = qMax(0, cmbFiltrar->currentIndex());
    f.existencia = qMax(0, cmbFiltroAlm->currentIndex());
    return f;
}

void FrmDetArt::VerReporte() {
    const FiltroListaArticulos f = filtro();
    // The warehouse chosen here is the current article warehouse of the windows opened afterwards.
    empresa().empresa_alm_art = f.almacen;
    guardar_ajuste(kCorvina, kRegDsn, QStringLiteral("filtro"), cmbFiltrar->currentIndex());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        llenar_lista_articulos(*hoja_, f);
    } catch (const ErrorBD& e) {
        QApplication::restoreOverrideCursor();
        fpReporte->aplicar_estructura();
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    QApplication::restoreOverrideCursor();
    fpReporte->aplicar_estructura();
}

void FrmDetArt::abrir_fila(int fila) {
    if (fila <= kFilaTitulosArticulos || fila > hoja_->filas()) return;
    const QString texto = hoja_->texto(1, fila);
    if (texto.isEmpty()) return;
    Traspaso& t = traspaso();
    if (texto != kNuevoArticulo) {
        t.articulo_codigo = texto;
        t.auditoria_accion = QStringLiteral("Seleccionó");
    } else {
        t.auditoria_accion = QStringLiteral("Nuevo");
        t.articulo_codigo.clear();
    }
    registrar_auditoria(t.auditoria_accion + QLatin1Char(' ') + windowTitle() + QLatin1Char(' ') + texto, this);
    contexto_menu().refrescar_al_volver = false;
    mostrar_formulario_por_nombre(QStringLiteral("FrmArt"));
}

void FrmDetArt::elegir_carpeta() {
    // The program's folder dialog: it leaves the chosen folder in ruta_archivo, or empty text.
    traspaso().ruta_archivo = txtRuta->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmDirectorio"));
    if (!traspaso().ruta_archivo.isEmpty()) txtRuta->setText(traspaso().ruta_archivo);
    guardar_ajuste(kCorvina, kRegDsn, QStringLiteral("RutaIslr"), txtRuta->text());
}

void FrmDetArt::generar_csv_articulos() {
    const QString ruta = ruta_archivo_precios(txtRuta->text());
    QString error;
    try {
        if (!morvel::generar_csv_articulos(txtRuta->text(), filtro(), &error)) {
            mostrar_advertencia(QString(), error);
            return;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    if (ui().pregunta(sesion().titulo_decision,
                      QStringLiteral("Se genero el documento ") + ruta + QStringLiteral("\n¿Desea abrir el Archivo?")) ==
        Respuesta::Si)
        lanzador().abrir_documento(ruta);
}

void FrmDetArt::mostrar_dolar() {
    if (empresa().empresa_factor != 0)
        lblDolar->setText(QStringLiteral("Último precio del dólar ") +
                          formatear_numero(porcentaje_iva_vigente(QStringLiteral("$"), hoy()), empresa().formato_numero));
    else
        lblDolar->clear();
}

void FrmDetArt::keyReleaseEvent(QKeyEvent* e) {
    if (!tecla_reporte_lista(this, e->key(), [this] { VerReporte(); })) QWidget::keyReleaseEvent(e);
}

void FrmDetArt::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    agregar_encabezado_empresa(this);
    mostrar_dolar();
}

}  // namespace morvel
