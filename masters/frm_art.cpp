#include "masters/frm_art.h"

#include "core/ui/caja_fecha.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/fotos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "inventory/almacenes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <vector>

namespace morvel {

namespace {

QLineEdit* caja(QWidget* padre, const QString& nombre) { return control<QLineEdit>(padre, nombre); }

QComboBox* lista_seleccion(QWidget* padre, const QString& nombre)
{
    auto* c = control<QComboBox>(padre, nombre);
    c->setEditable(false);
    return c;
}

QCheckBox* casilla(QWidget* padre, const QString& nombre, const QString& texto)
{
    auto* c = new QCheckBox(texto, padre);
    c->setObjectName(nombre);
    return c;
}

QTreeWidget* lista(QWidget* padre, const QString& nombre, const QStringList& columnas)
{
    auto* l = control<QTreeWidget>(padre, nombre);
    l->setRootIsDecorated(false);
    l->setHeaderLabels(columnas);
    l->setColumnHidden(columnas.size() - 1, true);  // the stored row's id
    return l;
}

// Number columns of the detail lists are shown right-aligned.
class DelegadoDerecha : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        o->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
};

void alinear_derecha(QTreeWidget* l, std::initializer_list<int> columnas)
{
    auto* d = new DelegadoDerecha(l);
    for (int c : columnas)
        l->setItemDelegateForColumn(c, d);
}

// Runs `ajustar` whenever one of the watched entry boxes changes its width.
class SeguirAnchos : public QObject {
public:
    SeguirAnchos(QObject* padre, std::function<void()> ajustar) : QObject(padre), ajustar_(std::move(ajustar)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize)
            ajustar_();
        return false;
    }

private:
    std::function<void()> ajustar_;
};

void igualar_columnas(QTreeWidget* lista, const std::vector<QWidget*>& cajas)
{
    lista->header()->setStretchLastSection(false);  // the last column keeps its box's width too
    for (int i = 0; i < int(cajas.size()); ++i)
        lista->setColumnWidth(i, cajas[std::size_t(i)]->width());
}

}  // namespace

void FrmArt::ajustar_columnas_listas()
{
    igualar_columnas(Lista, {txtCodArt, txtdescArt, cmbMedida, txtCantidad, txtCantidad, txtPrecio, txtiSubtotal});
    igualar_columnas(ListaDer, {txtCodDer, txtDesDer, CmbUniDer, txtPorcDer});
}

void FrmArt::ajustar_columnas_precios() { igualar_columnas(ListPrecio, {txtDesde, txtHasta, txtMonto}); }

FrmArt::FrmArt(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmArt"));
    setWindowTitle(QStringLiteral("Artículos"));
    setProperty("Tag", QStringLiteral("Maestros"));
    hoja_compras_ = std::make_unique<Hoja>();
    hoja_ventas_ = std::make_unique<Hoja>();
    // the history sheets write their own titles
    hoja_compras_->set_encabezados_visibles(false);
    hoja_ventas_->set_encabezados_visibles(false);
    construir();
    conectar();

    // Opening.
    ContextoMenu& cm = contexto_menu();
    QString menu = cm.empresa_texto_inicial.trimmed();
    if (menu.isEmpty())
        menu = cm.modo_consulta != 0 ? QStringLiteral("04.001") : QStringLiteral("03.001");
    menu_codigo_actual() = menu;
    try {
        cargar_tipos_doc_vendedor(cmbtipodoc, 0, 0, 0, 0, 0, -1, 0, 0, 0);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbtipoDoc2->clear();
    cmbtipoDoc2->addItem(QStringLiteral(" "));
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT td_tipo FROM tipo_doc WHERE td_venta = ? ORDER BY td_tipo"), {sesion().dialecto_verdadero});
        for (; !rs.eof(); rs.siguiente())
            cmbtipoDoc2->addItem(rs.texto(QStringLiteral("td_tipo")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    traspaso().valor_seleccionado = QVariant();
    cargar_unidades_derivado();
    cargar_niveles_recalculo();
    Label2->setText(leer_texto_empresa(QStringLiteral("pvp1")) + QLatin1Char(':'));
    Label22->setText(leer_texto_empresa(QStringLiteral("pvp2")) + QLatin1Char(':'));
    Label23->setText(leer_texto_empresa(QStringLiteral("pvp3")) + QLatin1Char(':'));
    Label28->setText(leer_texto_empresa(QStringLiteral("pvp4")) + QLatin1Char(':'));
    FraDoc->setVisible(empresa().empresa_consulta == sesion().dialecto_verdadero);
    aplicar_estilo_formulario(this);
    asignar_imagen_boton(cmdImportar, 15);
    DTPHasta->setDate(hoy());
    DtpHasta2->setDate(hoy());
    DTPDesde->setDate(hoy());
    dtpDesde2->setDate(hoy());
    chkDTPDesde->setChecked(false);
    chkdtpDesde2->setChecked(false);
    chkDTPHasta->setChecked(true);
    chkDtpHasta2->setChecked(true);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    llenar_marcas();
    asignar_imagenes_barra(Barra);
    indice_componente = 0;
    indice_precio = 0;
    cargar_clasificacion();
    cargar_clasificacion_asociada();
    ajustar_columnas_listas();
    ajustar_columnas_precios();
    cargar_combos_articulo();
    llenar_almacenes();
    if (!cm.refrescar_al_volver) {
        cmdAdd->hide();
        txtDescrip->hide();
        ListaC->hide();
    }
    SSTab1->setCurrentIndex(0);
    bloquear_campos(true, 1);
    if (!traspaso().articulo_codigo.isEmpty()) {
        txtCodigo->setText(traspaso().articulo_codigo);
        cargar_articulo();
    }
}

FrmArt::~FrmArt() = default;

// ------------------------------------------------------------------ layout

void FrmArt::construir()
{
    auto* capa = new QVBoxLayout(this);
    Barra = control<QToolBar>(this, QStringLiteral("Barra"));
    for (const char* k : {"Incluir", "Guardar", "Buscar", "Eliminar", "Cancelar", "Salir"}) {
        QAction* a = Barra->addAction(QString::fromUtf8(k));
        a->setObjectName(QString::fromUtf8(k));
        a->setToolTip(QString::fromUtf8(k));
        connect(a, &QAction::triggered, this, [this, k] { accion_barra(QString::fromUtf8(k)); });
    }
    capa->addWidget(Barra);
    auto* cuerpo = new QHBoxLayout;
    capa->addLayout(cuerpo, 1);

    // Quick search at the left.
    auto* izquierda = new QVBoxLayout;
    auto* fila_busqueda = new QHBoxLayout;
    txtDescrip = caja(this, QStringLiteral("txtDescrip"));
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("+"));
    fila_busqueda->addWidget(txtDescrip);
    fila_busqueda->addWidget(cmdAdd);
    izquierda->addLayout(fila_busqueda);
    ListaC = control<QTreeWidget>(this, QStringLiteral("ListaC"));
    ListaC->setRootIsDecorated(false);
    ListaC->setHeaderLabels({QStringLiteral("Nombre"), QStringLiteral("codigo")});
    ListaC->setColumnHidden(1, true);
    izquierda->addWidget(ListaC);
    cuerpo->addLayout(izquierda);

    Frame1 = control<QGroupBox>(this, QStringLiteral("Frame1"));
    Frame1->setTitle(QStringLiteral("Seleccione"));
    auto* capa_marco = new QVBoxLayout(Frame1);
    SSTab1 = control<QTabWidget>(Frame1, QStringLiteral("SSTab1"));
    capa_marco->addWidget(SSTab1);
    cuerpo->addWidget(Frame1, 3);

    auto etiqueta = [](QWidget* p, const QString& t) { return new QLabel(t, p); };

    // Tab 0: Producto.
    auto* t0 = new QWidget;
    auto* g0 = new QGridLayout(t0);
    lblCodigo = new EtiquetaAccion(QStringLiteral("lblCodigo"), QStringLiteral("Código:"), t0);
    txtCodigo = caja(t0, QStringLiteral("txtCodigo"));
    txtCodigo->installEventFilter(this);
    txtDes = caja(t0, QStringLiteral("txtDes"));
    cmbGru = lista_seleccion(t0, QStringLiteral("cmbGru"));
    cmbGru->installEventFilter(this);
    cmdtA = boton_nombre(t0, QStringLiteral("cmdtA"), QStringLiteral("..."));
    cmbtip = lista_seleccion(t0, QStringLiteral("cmbtip"));
    cmbtip->addItems({QStringLiteral("Inventario"), QStringLiteral("Servicio")});
    cmbIVA = lista_seleccion(t0, QStringLiteral("cmbIVA"));
    cmbIVA->addItems({QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    lblporc = etiqueta(t0, QString());
    lblporc->setObjectName(QStringLiteral("lblporc"));
    cmbAlm = lista_seleccion(t0, QStringLiteral("cmbAlm"));
    cmdUbicacion = boton_nombre(t0, QStringLiteral("cmdUbicacion"), QStringLiteral("Ubicación"));
    cmbPres = lista_seleccion(t0, QStringLiteral("cmbPres"));
    cmdPres = boton_nombre(t0, QStringLiteral("cmdPres"), QStringLiteral("..."));
    cmbUnidad = lista_seleccion(t0, QStringLiteral("cmbUnidad"));
    cmdUnidad = boton_nombre(t0, QStringLiteral("cmdUnidad"), QStringLiteral("..."));
    cmdConver = boton_nombre(t0, QStringLiteral("cmdConver"), QStringLiteral("Conversión"));
    txtSmax = caja(t0, QStringLiteral("txtSmax"));
    txtSmin = caja(t0, QStringLiteral("txtSmin"));
    limitar_digitos({{txtSmax, QStringLiteral("Stock Máximo")}, {txtSmin, QStringLiteral("Stock Mínimo")}});
    txtExistencia = caja(t0, QStringLiteral("txtExistencia"));
    txtExistencia->setReadOnly(true);
    Label2 = new EtiquetaAccion(QStringLiteral("Label2"), QStringLiteral("Precio Venta 1:"), t0);
    Label22 = new EtiquetaAccion(QStringLiteral("Label22"), QStringLiteral("Precio Venta 2:"), t0);
    Label23 = new EtiquetaAccion(QStringLiteral("Label23"), QStringLiteral("Precio Venta 3:"), t0);
    Label28 = new EtiquetaAccion(QStringLiteral("Label28"), QStringLiteral("Precio Venta 4:"), t0);
    txtPre = caja(t0, QStringLiteral("txtPre"));
    txtPre->installEventFilter(this);
    txtPre2 = caja(t0, QStringLiteral("txtPre2"));
    txtPre3 = caja(t0, QStringLiteral("txtPre3"));
    txtPre4 = caja(t0, QStringLiteral("txtPre4"));
    txtFactor2 = caja(t0, QStringLiteral("txtFactor2"));
    txtFactor3 = caja(t0, QStringLiteral("txtFactor3"));
    txtFactor4 = caja(t0, QStringLiteral("txtFactor4"));
    txtDcto = caja(t0, QStringLiteral("txtDcto"));
    // the values the boxes hold until an article is cleared or shown
    txtDcto->setText(QStringLiteral("0"));
    for (QLineEdit* c : {txtFactor2, txtFactor3, txtFactor4})
        c->setText(QStringLiteral("1"));
    limitar_digitos({{txtPre, QStringLiteral("Precio Venta 1")},
                     {txtPre2, QStringLiteral("Precio Venta 2")},
                     {txtPre3, QStringLiteral("Precio Venta 3")},
                     {txtPre4, QStringLiteral("Precio Venta 4")},
                     {txtFactor2, QStringLiteral("Factor")},
                     {txtFactor3, QStringLiteral("Factor")},
                     {txtFactor4, QStringLiteral("Factor")},
                     {txtDcto, QStringLiteral("Descuento %")}});
    cmdCosto = boton_nombre(t0, QStringLiteral("cmdCosto"), QStringLiteral("..."));
    cmbLista = lista_seleccion(t0, QStringLiteral("cmbLista"));
    cmbLista->addItems({QStringLiteral("Precio de Venta 1"), QStringLiteral("Precio de Venta 2"),
                        QStringLiteral("Precio de Venta 3"), QStringLiteral("Precio de Venta 4")});
    txtMarca = control<QComboBox>(t0, QStringLiteral("txtMarca"));
    txtMarca->setEditable(true);
    txtccCompra = caja(t0, QStringLiteral("txtccCompra"));
    txtccVenta = caja(t0, QStringLiteral("txtccVenta"));
    cmbClas = lista_seleccion(t0, QStringLiteral("cmbClas"));
    cmdClas = boton_nombre(t0, QStringLiteral("cmdClas"), QStringLiteral("..."));
    chkVenta = casilla(t0, QStringLiteral("chkVenta"), QStringLiteral("Para la Venta"));
    chkImportado = casilla(t0, QStringLiteral("chkImportado"), QStringLiteral("Importado"));
    chkSerial = casilla(t0, QStringLiteral("chkSerial"), QStringLiteral("Serializable"));
    FraDoc = control<QGroupBox>(t0, QStringLiteral("FraDoc"));
    auto* cd = new QHBoxLayout(FraDoc);
    OptNone = new QRadioButton(QStringLiteral("Ninguno"), FraDoc);
    OptNone->setObjectName(QStringLiteral("OptNone"));
    optCon = new QRadioButton(QStringLiteral("Consulta"), FraDoc);
    optCon->setObjectName(QStringLiteral("optCon"));
    OptEst = new QRadioButton(QStringLiteral("Estudio"), FraDoc);
    OptEst->setObjectName(QStringLiteral("OptEst"));
    cd->addWidget(OptNone);
    cd->addWidget(optCon);
    cd->addWidget(OptEst);
    FraDoc->hide();
    cmdImportar = boton_nombre(t0, QStringLiteral("cmdImportar"), QStringLiteral("Importar"));
    CB = boton_nombre(t0, QStringLiteral("CB"), QStringLiteral("Código de Barra"));
    CB2 = boton_nombre(t0, QStringLiteral("CB2"), QStringLiteral("Código de Barra"));
    Cb3 = boton_nombre(t0, QStringLiteral("Cb3"), QStringLiteral("Código de Barra"));
    // two columns of fields: the product and its stock at the left, its prices and accounts at the right
    int f = 0;
    int c0 = 0;
    auto par = [&](QWidget* a, QWidget* b, QWidget* c = nullptr, QWidget* d = nullptr) {
        g0->addWidget(a, f, c0);
        g0->addWidget(b, f, c0 + 1);
        if (c)
            g0->addWidget(c, f, c0 + 2);
        if (d)
            g0->addWidget(d, f, c0 + 3);
        ++f;
    };
    par(lblCodigo, txtCodigo);
    par(etiqueta(t0, QStringLiteral("Descripción:")), txtDes);
    par(etiqueta(t0, QStringLiteral("Grupo Artículos:")), cmbGru, cmdtA);
    par(etiqueta(t0, QStringLiteral("Tipo:")), cmbtip);
    par(etiqueta(t0, QStringLiteral("IVA:")), cmbIVA, lblporc);
    par(etiqueta(t0, QStringLiteral("Alm. inicial:")), cmbAlm, cmdUbicacion);
    par(etiqueta(t0, QStringLiteral("Presen/Modelo:")), cmbPres, cmdPres);
    par(etiqueta(t0, QStringLiteral("Medida:")), cmbUnidad, cmdUnidad, cmdConver);
    par(etiqueta(t0, QStringLiteral("Stock Máximo:")), txtSmax, etiqueta(t0, QStringLiteral("Stock Mínimo:")), txtSmin);
    par(etiqueta(t0, QStringLiteral("Existencia:")), txtExistencia);
    par(etiqueta(t0, QStringLiteral("Marca:")), txtMarca);
    par(chkVenta, chkImportado, chkSerial);
    g0->addWidget(FraDoc, f++, 0, 1, 4);
    g0->setRowStretch(f, 1);
    f = 0;
    c0 = 4;
    g0->setColumnMinimumWidth(c0, 12);
    c0 = 5;
    par(Label2, txtPre, cmdCosto);
    par(Label22, txtPre2, etiqueta(t0, QStringLiteral("Factor")), txtFactor2);
    par(Label23, txtPre3, etiqueta(t0, QStringLiteral("Factor")), txtFactor3);
    par(Label28, txtPre4, etiqueta(t0, QStringLiteral("Factor")), txtFactor4);
    par(etiqueta(t0, QStringLiteral("Descuento %")), txtDcto, etiqueta(t0, QStringLiteral("Lista Activa:")), cmbLista);
    par(etiqueta(t0, QStringLiteral("C.C Compra:")), txtccCompra, etiqueta(t0, QStringLiteral("C.C Venta")), txtccVenta);
    par(etiqueta(t0, QStringLiteral("Clasificación:")), cmbClas, cmdClas);
    par(cmdImportar, CB, CB2, Cb3);
    SSTab1->addTab(t0, QStringLiteral("Producto"));

    // Tab 1: Análisis.
    auto* t1 = new QWidget;
    auto* g1 = new QGridLayout(t1);
    Label12 = new EtiquetaAccion(QStringLiteral("Label12"), QStringLiteral("Costo Promedio:"), t1);
    txtCosto = caja(t1, QStringLiteral("txtCosto"));
    txtCosto->setReadOnly(true);
    txttotV = caja(t1, QStringLiteral("txttotV"));
    txtTotC = caja(t1, QStringLiteral("txtTotC"));
    txtultfv = caja(t1, QStringLiteral("txtultfv"));
    txtUltfc = caja(t1, QStringLiteral("txtUltfc"));
    txtUltpv = caja(t1, QStringLiteral("txtUltpv"));
    txtUltpc = caja(t1, QStringLiteral("txtUltpc"));
    const std::pair<QWidget*, QLineEdit*> figuras[] = {
        {Label12, txtCosto},
        {etiqueta(t1, QStringLiteral("Cant. Ventas:")), txttotV},
        {etiqueta(t1, QStringLiteral("Cant. Compras:")), txtTotC},
        {etiqueta(t1, QStringLiteral("Ult. Fecha Venta:")), txtultfv},
        {etiqueta(t1, QStringLiteral("Ult. Fecha Compra:")), txtUltfc},
        {etiqueta(t1, QStringLiteral("Ult. Precio Venta:")), txtUltpv},
        {etiqueta(t1, QStringLiteral("Ult. Precio Compra:")), txtUltpc}};
    int fi = 0;
    for (const auto& [e, c] : figuras) {
        g1->addWidget(e, fi, 0);
        g1->addWidget(c, fi++, 1);
        if (c != txtCosto)
            c->setReadOnly(true);
    }
    g1->setRowStretch(fi, 1);
    SSTab1->addTab(t1, QStringLiteral("Análisis"));

    // Tab 2: Productos Compuestos.
    auto* t2 = new QWidget;
    auto* c2 = new QVBoxLayout(t2);
    auto* e2 = new QHBoxLayout;
    txtCodArt = caja(t2, QStringLiteral("txtCodArt"));
    txtCodArt->installEventFilter(this);
    txtdescArt = caja(t2, QStringLiteral("txtdescArt"));
    cmbMedida = lista_seleccion(t2, QStringLiteral("cmbMedida"));
    txtCantidad = caja(t2, QStringLiteral("txtCantidad"));
    txtconver = caja(t2, QStringLiteral("txtconver"));
    txtPrecio = caja(t2, QStringLiteral("txtPrecio"));
    limitar_digitos({{txtCantidad, QStringLiteral("Cantidad")},
                     {txtconver, QStringLiteral("Conversión")},
                     {txtPrecio, QStringLiteral("Precio")}});
    txtPrecio->setEnabled(false);
    txtiSubtotal = caja(t2, QStringLiteral("txtiSubtotal"));
    txtiSubtotal->setEnabled(false);
    txtIIva = caja(t2, QStringLiteral("txtIIva"));
    txtunidad = caja(t2, QStringLiteral("txtunidad"));
    txtId = caja(t2, QStringLiteral("txtId"));
    for (QLineEdit* oculto : {txtIIva, txtunidad, txtId})
        oculto->hide();
    cmdAgr = boton_nombre(t2, QStringLiteral("cmdAgr"), QStringLiteral("+"));
    for (QWidget* w : std::initializer_list<QWidget*>{txtCodArt, txtdescArt, cmbMedida, txtCantidad, txtconver, txtPrecio,
                                                      txtiSubtotal, cmdAgr})
        e2->addWidget(w);
    c2->addLayout(e2);
    Lista = lista(t2, QStringLiteral("Lista"),
                  {QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Medida"), QStringLiteral("Cantidad"),
                   QStringLiteral("Conversión"), QStringLiteral("Precio"), QStringLiteral("Subtotal"), QStringLiteral("tiva"),
                   QStringLiteral("Unidad"), QStringLiteral("id")});
    Lista->setColumnHidden(7, true);
    Lista->setColumnHidden(8, true);
    alinear_derecha(Lista, {3, 4, 5, 6});
    Lista->installEventFilter(this);
    c2->addWidget(Lista);
    SSTab1->addTab(t2, QStringLiteral("Productos Compuestos"));

    // Tab 3: Lista de Precios.
    auto* t3 = new QWidget;
    auto* c3 = new QVBoxLayout(t3);
    auto* e3 = new QHBoxLayout;
    txtDesde = caja(t3, QStringLiteral("txtDesde"));
    txtHasta = caja(t3, QStringLiteral("txtHasta"));
    txtMonto = caja(t3, QStringLiteral("txtMonto"));
    limitar_digitos({{txtDesde, QStringLiteral("Desde")},
                     {txtHasta, QStringLiteral("Hasta")},
                     {txtMonto, QStringLiteral("Precio")}});
    txtIdp = caja(t3, QStringLiteral("txtIdp"));
    txtIdp->setText(QStringLiteral("0"));
    txtIdp->hide();
    cmdAdd2 = boton_nombre(t3, QStringLiteral("cmdAdd2"), QStringLiteral("+"));
    for (QWidget* w : std::initializer_list<QWidget*>{txtDesde, txtHasta, txtMonto, cmdAdd2})
        e3->addWidget(w);
    c3->addLayout(e3);
    ListPrecio = lista(t3, QStringLiteral("ListPrecio"),
                       {QStringLiteral("Desde"), QStringLiteral("Hasta"), QStringLiteral("Precio"), QStringLiteral("id")});
    alinear_derecha(ListPrecio, {1, 2});
    ListPrecio->installEventFilter(this);
    c3->addWidget(ListPrecio);
    SSTab1->addTab(t3, QStringLiteral("Lista de Precios"));

    // Tab 4: Avanzado.
    auto* t4 = new QWidget;
    auto* g4 = new QGridLayout(t4);
    txtMultiplo = caja(t4, QStringLiteral("txtMultiplo"));
    limitar_digitos(txtMultiplo, QStringLiteral("Múltiplo de"));
    txtReferencias = caja(t4, QStringLiteral("txtReferencias"));
    txtccDev = caja(t4, QStringLiteral("txtccDev"));
    txtCvta = caja(t4, QStringLiteral("txtCvta"));
    txtccDif = caja(t4, QStringLiteral("txtccDif"));
    cmbClas2 = lista_seleccion(t4, QStringLiteral("cmbClas2"));
    cmdClas2 = boton_nombre(t4, QStringLiteral("cmdClas2"), QStringLiteral("..."));
    txtCavidad = caja(t4, QStringLiteral("txtCavidad"));
    chkDir = casilla(t4, QStringLiteral("chkDir"), QStringLiteral("Directo"));
    chkInd = casilla(t4, QStringLiteral("chkInd"), QStringLiteral("Indirecto"));
    Label21 = new EtiquetaAccion(QStringLiteral("Label21"), QStringLiteral("Plano:"), t4);
    txtPlano = caja(t4, QStringLiteral("txtPlano"));
    cmdBuscar = boton_nombre(t4, QStringLiteral("cmdBuscar"), QStringLiteral("..."));
    chkInces = casilla(t4, QStringLiteral("chkInces"), QStringLiteral("Aporte INCES"));
    txtCarac = caja(t4, QStringLiteral("txtCarac"));
    chkDsto = casilla(t4, QStringLiteral("chkDsto"), QStringLiteral("Producto de Descuento"));
    chkInactivo = casilla(t4, QStringLiteral("chkInactivo"), QStringLiteral("Inactivo"));
    pFoto = control<QLabel>(t4, QStringLiteral("pFoto"));
    pFoto->setMinimumSize(160, 120);
    pFoto->setScaledContents(true);
    cmdFoto = boton_nombre(t4, QStringLiteral("cmdFoto"), QStringLiteral("Imagen"));
    cmdBorrar = boton_nombre(t4, QStringLiteral("cmdBorrar"), QStringLiteral("Borrar"));
    cmdAmpliar = boton_nombre(t4, QStringLiteral("cmdAmpliar"), QStringLiteral("Ampliar"));
    f = 0;
    auto par4 = [&](QWidget* a, QWidget* b, QWidget* c = nullptr) {
        g4->addWidget(a, f, 0);
        g4->addWidget(b, f, 1);
        if (c)
            g4->addWidget(c, f, 2);
        ++f;
    };
    par4(etiqueta(t4, QStringLiteral("Múltiplo de:")), txtMultiplo);
    par4(etiqueta(t4, QStringLiteral("Referencias:")), txtReferencias);
    par4(etiqueta(t4, QStringLiteral("CC Devolución:")), txtccDev);
    par4(etiqueta(t4, QStringLiteral("Costo Venta:")), txtCvta);
    par4(etiqueta(t4, QStringLiteral("C.C Diferido:")), txtccDif);
    par4(etiqueta(t4, QStringLiteral("Asociado a:")), cmbClas2, cmdClas2);
    par4(etiqueta(t4, QStringLiteral("Cavidades #:")), txtCavidad);
    par4(chkDir, chkInd, chkInces);
    par4(Label21, txtPlano, cmdBuscar);
    par4(etiqueta(t4, QStringLiteral("Característica:")), txtCarac);
    par4(chkDsto, chkInactivo);
    par4(pFoto, cmdFoto, cmdBorrar);
    g4->addWidget(cmdAmpliar, f++, 2);
    SSTab1->addTab(t4, QStringLiteral("Avanzado"));

    // Tabs 5 and 6: the purchase and sales history.
    auto historial = [&](bool ventas) {
        auto* t = new QWidget;
        auto* c = new QVBoxLayout(t);
        auto* marco = new QGroupBox(QStringLiteral("Seleccione"), t);
        auto* g = new QGridLayout(marco);
        QComboBox* tipodoc = lista_seleccion(marco, ventas ? QStringLiteral("cmbtipoDoc2") : QStringLiteral("cmbtipodoc"));
        QComboBox* socio = lista_seleccion(marco, ventas ? QStringLiteral("cmbCliente") : QStringLiteral("cmbProveedor"));
        auto* etiqueta_socio = new EtiquetaAccion(ventas ? QStringLiteral("Label18") : QStringLiteral("Label15"),
                                                  ventas ? QStringLiteral("Cliente") : QStringLiteral("Proveedor"), marco);
        QDateEdit* desde = control<CajaFecha>(marco, ventas ? QStringLiteral("dtpDesde2") : QStringLiteral("DTPDesde"));
        QDateEdit* hasta = control<CajaFecha>(marco, ventas ? QStringLiteral("DtpHasta2") : QStringLiteral("DTPHasta"));
        desde->setCalendarPopup(true);
        hasta->setCalendarPopup(true);
        QCheckBox* con_desde = casilla(marco, ventas ? QStringLiteral("chkdtpDesde2") : QStringLiteral("chkDTPDesde"), QString());
        QCheckBox* con_hasta = casilla(marco, ventas ? QStringLiteral("chkDtpHasta2") : QStringLiteral("chkDTPHasta"), QString());
        connect(con_desde, &QCheckBox::toggled, desde, &QWidget::setEnabled);
        connect(con_hasta, &QCheckBox::toggled, hasta, &QWidget::setEnabled);
        QPushButton* ver = boton_nombre(marco, ventas ? QStringLiteral("cmdVer2") : QStringLiteral("cmdVer"), QStringLiteral("Ver"));
        QPushButton* imprimir =
            boton_nombre(marco, ventas ? QStringLiteral("cmdImprimir2") : QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir"));
        g->addWidget(new QLabel(QStringLiteral("Documento"), marco), 0, 0);
        g->addWidget(tipodoc, 0, 1);
        g->addWidget(etiqueta_socio, 0, 2);
        g->addWidget(socio, 0, 3);
        g->addWidget(new QLabel(QStringLiteral("Desde"), marco), 1, 0);
        g->addWidget(con_desde, 1, 1, Qt::AlignLeft);
        g->addWidget(desde, 1, 1, Qt::AlignRight);
        g->addWidget(new QLabel(QStringLiteral("Hasta"), marco), 1, 2);
        g->addWidget(con_hasta, 1, 3, Qt::AlignLeft);
        g->addWidget(hasta, 1, 3, Qt::AlignRight);
        g->addWidget(ver, 0, 4);
        g->addWidget(imprimir, 1, 4);
        c->addWidget(marco);
        auto* vista = new VistaHoja(ventas ? *hoja_ventas_ : *hoja_compras_, t);
        vista->setObjectName(ventas ? QStringLiteral("fpReporte2") : QStringLiteral("fpReporte"));
        vista->setContextMenuPolicy(Qt::PreventContextMenu);  // the menu comes from the right press alone
        c->addWidget(vista, 1);
        if (ventas) {
            cmbtipoDoc2 = tipodoc, cmbCliente = socio, Label18 = etiqueta_socio, dtpDesde2 = desde, DtpHasta2 = hasta;
            chkdtpDesde2 = con_desde, chkDtpHasta2 = con_hasta, cmdVer2 = ver, cmdImprimir2 = imprimir, fpReporte2 = vista;
        } else {
            cmbtipodoc = tipodoc, cmbProveedor = socio, Label15 = etiqueta_socio, DTPDesde = desde, DTPHasta = hasta;
            chkDTPDesde = con_desde, chkDTPHasta = con_hasta, cmdVer = ver, cmdImprimir = imprimir, fpReporte = vista;
        }
        SSTab1->addTab(t, ventas ? QStringLiteral("Clientes") : QStringLiteral("Proveedores"));
    };
    historial(false);
    historial(true);
    mn_00 = new QMenu(QStringLiteral("menú"), this);
    mn_00->setObjectName(QStringLiteral("mn_00"));
    mn_01 = mn_00->addAction(QStringLiteral("Re-clasificar Artículo"));
    mn_01->setObjectName(QStringLiteral("mn_01"));

    // Tab 7: Derivados.
    auto* t7 = new QWidget;
    auto* c7 = new QVBoxLayout(t7);
    auto* e7 = new QHBoxLayout;
    txtCodDer = caja(t7, QStringLiteral("txtCodDer"));
    txtCodDer->installEventFilter(this);
    txtDesDer = caja(t7, QStringLiteral("txtDesDer"));
    CmbUniDer = lista_seleccion(t7, QStringLiteral("CmbUniDer"));
    txtPorcDer = caja(t7, QStringLiteral("txtPorcDer"));
    limitar_digitos(txtPorcDer, QStringLiteral("%Porc"));
    txtIdDer = caja(t7, QStringLiteral("txtIdDer"));
    txtIdDer->setText(QStringLiteral("0"));
    txtIdDer->hide();
    cmdAddDer = boton_nombre(t7, QStringLiteral("cmdAddDer"), QStringLiteral("+"));
    for (QWidget* w : std::initializer_list<QWidget*>{txtCodDer, txtDesDer, CmbUniDer, txtPorcDer, cmdAddDer})
        e7->addWidget(w);
    c7->addLayout(e7);
    ListaDer = lista(t7, QStringLiteral("ListaDer"),
                     {QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Medida"), QStringLiteral("%Porc"),
                      QStringLiteral("Unidad"), QStringLiteral("id")});
    ListaDer->setColumnHidden(4, true);
    alinear_derecha(ListaDer, {3});
    ListaDer->installEventFilter(this);
    c7->addWidget(ListaDer);
    SSTab1->addTab(t7, QStringLiteral("Derivados"));

    // Tab 8: Especificaciones.
    auto* t8 = new QWidget;
    auto* g8 = new QGridLayout(t8);
    txtCodBarra = caja(t8, QStringLiteral("txtCodBarra"));
    auto* licores = new QGroupBox(QStringLiteral("Licores"), t8);
    auto* gl = new QGridLayout(licores);
    txtCap = caja(licores, QStringLiteral("txtCap"));
    txtBot = caja(licores, QStringLiteral("txtBot"));
    txtGl = caja(licores, QStringLiteral("txtGl"));
    txtPeso = caja(licores, QStringLiteral("txtPeso"));
    limitar_digitos({{txtCap, QStringLiteral("Capacidad")},
                     {txtBot, QStringLiteral("Botellas X Caja")},
                     {txtGl, QStringLiteral("GL")},
                     {txtPeso, QStringLiteral("Peso por Caja")}});
    for (QLineEdit* c : {txtCap, txtBot, txtGl})
        c->installEventFilter(this);
    gl->addWidget(new QLabel(QStringLiteral("Capacidad:"), licores), 0, 0);
    gl->addWidget(txtCap, 0, 1);
    gl->addWidget(new QLabel(QStringLiteral("Botellas X Caja:"), licores), 1, 0);
    gl->addWidget(txtBot, 1, 1);
    gl->addWidget(new QLabel(QStringLiteral("GL:"), licores), 2, 0);
    gl->addWidget(txtGl, 2, 1);
    gl->addWidget(new QLabel(QStringLiteral("Peso por Caja:"), licores), 3, 0);
    gl->addWidget(txtPeso, 3, 1);
    auto* produccion = new QGroupBox(QStringLiteral("Producción"), t8);
    auto* gp = new QHBoxLayout(produccion);
    cmbRecalculo = lista_seleccion(produccion, QStringLiteral("cmbRecalculo"));
    cmdRecalculo = boton_nombre(produccion, QStringLiteral("cmdRecalculo"), QStringLiteral("..."));
    gp->addWidget(new QLabel(QStringLiteral("Nivel Recálculo"), produccion));
    gp->addWidget(cmbRecalculo, 1);
    gp->addWidget(cmdRecalculo);
    txtEspecificacion = control<QPlainTextEdit>(t8, QStringLiteral("txtEspecificacion"));
    g8->addWidget(new QLabel(QStringLiteral("Código de Barras:"), t8), 0, 0);
    g8->addWidget(txtCodBarra, 0, 1);
    g8->addWidget(licores, 1, 0, 1, 2);
    g8->addWidget(produccion, 2, 0, 1, 2);
    g8->addWidget(txtEspecificacion, 3, 0, 1, 2);
    SSTab1->addTab(t8, QStringLiteral("Especificaciones"));

    // Tab 9: Log.
    auto* t9 = new QWidget;
    auto* c9 = new QVBoxLayout(t9);
    Datalog = control<QTableWidget>(t9, QStringLiteral("Datalog"));
    Datalog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    c9->addWidget(Datalog);
    SSTab1->addTab(t9, QStringLiteral("Log"));

    for (QLineEdit* c : {txtccCompra, txtccVenta, txtccDif, txtCvta, txtccDev})
        c->installEventFilter(this);
    auto* listas = new SeguirAnchos(this, [this] { ajustar_columnas_listas(); });
    for (QWidget* w : std::initializer_list<QWidget*>{txtCodArt, txtdescArt, cmbMedida, txtCantidad, txtPrecio, txtiSubtotal,
                                                      txtCodDer, txtDesDer, CmbUniDer, txtPorcDer})
        w->installEventFilter(listas);
    auto* precios = new SeguirAnchos(this, [this] { ajustar_columnas_precios(); });
    for (QWidget* w : std::initializer_list<QWidget*>{txtDesde, txtHasta, txtMonto})
        w->installEventFilter(precios);
    resize(704, 680);
}

}  // namespace morvel
