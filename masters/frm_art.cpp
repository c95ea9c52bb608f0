#include "masters/frm_art.h"

#include "core/ui/caja_fecha.h"
#include "core/ui/clave_supervisor.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/existencias.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/fotos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/sql_comun.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"
#include "masters/busqueda_articulos.h"
#include "masters/frm_bus_asi.h"
#include "core/db/procedimientos.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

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

QString formato(double v) { return formatear_numero(v, empresa().formato_numero); }
// Plain numbers of the boxes and lists in the regional form ("1234,5"), read back whole.
QString numero_plano(double v) { return numero_editable(v); }

// The key at the right of a padded item, or "" for the first item / no item.
QString clave_combo(const QComboBox* c, int caracteres = 50)
{
    if (c->currentIndex() <= 0)
        return {};
    return valor_oculto_combo(c->currentText(), caracteres);
}

QVariant clave_o_nulo(const QComboBox* c)
{
    const QString k = clave_combo(c);
    return k.isEmpty() ? QVariant() : QVariant(k.toInt());
}

// Selects the item whose key is `clave`; false when none has it.
bool elegir_clave(QComboBox* c, const QString& clave)
{
    for (int i = 1; i < c->count(); ++i)
        if (valor_oculto_combo(c->itemText(i)) == clave) {
            c->setCurrentIndex(i);
            return true;
        }
    return false;
}

bool elegir_dato(QComboBox* c, const QVariant& dato)
{
    const int i = c->findData(dato);
    if (i >= 0)
        c->setCurrentIndex(i);
    return i >= 0;
}

// Amounts shown with the company mask have no leading zero below 1 (",50"): read them back.
QString normalizar_numero(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.startsWith(QLatin1Char(',')) || t.startsWith(QLatin1Char('.')))
        t.prepend(QLatin1Char('0'));
    else if (t.startsWith(QLatin1String("-,")) || t.startsWith(QLatin1String("-.")))
        t.insert(1, QLatin1Char('0'));
    return t;
}
bool es_numero(const QString& texto) { return es_numerico(normalizar_numero(texto)); }
double leer_numero(const QString& texto) { return a_numero(normalizar_numero(texto)); }

int bandera(const QCheckBox* c) { return c->isChecked() ? sesion().dialecto_verdadero : 0; }

// A strict number: a text that reads as a number, else a failure.
double numero_estricto(const QLineEdit* c)
{
    if (!es_numero(c->text()))
        throw ErrorBD(QStringLiteral("No coincide el tipo: \"%1\" no es un número").arg(c->text()));
    return leer_numero(c->text());
}
double numero_o(const QLineEdit* c, double omision) { return es_numero(c->text()) ? leer_numero(c->text()) : omision; }

}  // namespace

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
    menu_ventas_ = menu == QLatin1String("04.001");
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

    Frame1 = control<QFrame>(this, QStringLiteral("Frame1"));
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
        vista->setContextMenuPolicy(Qt::CustomContextMenu);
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
    resize(1000, 680);
}

void FrmArt::conectar()
{
    connect(cmdAgr, &QPushButton::clicked, this, &FrmArt::agregar_componente);
    connect(cmdAdd2, &QPushButton::clicked, this, &FrmArt::agregar_rango);
    connect(cmdAddDer, &QPushButton::clicked, this, &FrmArt::agregar_derivado);
    connect(Lista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) {
        indice_componente = Lista->indexOfTopLevelItem(i) + 1;
        mostrar_componente(indice_componente);
    });
    connect(ListPrecio, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) {
        indice_precio = ListPrecio->indexOfTopLevelItem(i) + 1;
        mostrar_rango_precio(indice_precio);
    });
    connect(ListaDer, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) {
        indice_derivado = ListaDer->indexOfTopLevelItem(i) + 1;
        mostrar_derivado(indice_derivado);
    });
    connect(txtCantidad, &QLineEdit::editingFinished, this, &FrmArt::salir_cantidad);
    connect(cmbMedida, &QComboBox::activated, this, [this](int i) {
        if (i <= 0)
            return;
        try {
            cargar_conversion_unidad(valor_oculto_combo(cmbMedida->currentText()).toInt());
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
    });
    connect(txtCodDer, &QLineEdit::editingFinished, this, [this] {
        if (!txtCodDer->text().trimmed().isEmpty())
            txtDesDer->setText(leer_articulo_basico(txtCodDer->text()).descripcion);
    });

    connect(Label2, &EtiquetaAccion::clicked, this, [this] { corregir_precio(1); });
    connect(Label22, &EtiquetaAccion::clicked, this, [this] { corregir_precio(2); });
    connect(Label23, &EtiquetaAccion::clicked, this, [this] { corregir_precio(3); });
    connect(Label28, &EtiquetaAccion::clicked, this, [this] { corregir_precio(4); });
    connect(Label12, &EtiquetaAccion::clicked, this, &FrmArt::corregir_costo);
    connect(lblCodigo, &EtiquetaAccion::clicked, this, &FrmArt::cambiar_codigo);
    connect(mn_01, &QAction::triggered, this, &FrmArt::reclasificar);

    connect(cmdVer, &QPushButton::clicked, this, &FrmArt::consultar_compras);
    connect(cmdVer2, &QPushButton::clicked, this, &FrmArt::consultar_ventas);
    connect(Label15, &EtiquetaAccion::clicked, this, &FrmArt::llenar_proveedores);
    connect(Label18, &EtiquetaAccion::clicked, this, &FrmArt::llenar_clientes);
    connect(fpReporte, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { abrir_documento_historial(false, i.row() + 1); });
    connect(fpReporte2, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { abrir_documento_historial(true, i.row() + 1); });
    for (VistaHoja* v : {fpReporte, fpReporte2})
        connect(v, &QWidget::customContextMenuRequested, this, [this, v](const QPoint& p) {
            const bool ventas = v == fpReporte2;
            if (!v->currentIndex().isValid() || !tomar_documento_historial(ventas, v->currentIndex().row() + 1))
                return;
            traspaso().modo_venta = ventas ? 1 : 0;
            menu_ventas_ = ventas;
            mn_00->popup(v->viewport()->mapToGlobal(p));
        });
    auto imprimir = [this](Hoja& h) {
        preparar_impresion_hoja(h);
        abrir_modal(QStringLiteral("FrmVistaPrevia"));
    };
    connect(cmdImprimir, &QPushButton::clicked, this, [this, imprimir] { imprimir(*hoja_compras_); });
    connect(cmdImprimir2, &QPushButton::clicked, this, [this, imprimir] { imprimir(*hoja_ventas_); });
    connect(Label21, &EtiquetaAccion::clicked, this, [this] {
        if (!txtPlano->text().isEmpty())
            lanzador().abrir_documento(txtPlano->text());
    });

    connect(cmdAdd, &QPushButton::clicked, this, &FrmArt::busqueda_rapida);
    connect(txtDescrip, &QLineEdit::returnPressed, this, &FrmArt::busqueda_rapida);
    connect(ListaC, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) {
        txtCodigo->setText(i->text(1));
        cargar_articulo();
    });
    connect(cmdFoto, &QPushButton::clicked, this, &FrmArt::elegir_foto);
    connect(cmdBorrar, &QPushButton::clicked, this, &FrmArt::borrar_foto);
    connect(cmdAmpliar, &QPushButton::clicked, this, [this] { mostrar_foto_ampliada(pFoto->pixmap()); });
    auto etiquetas = [this](const QString& forma) {
        Traspaso& t = traspaso();
        const double precio = es_numero(txtPre->text()) ? leer_numero(txtPre->text()) : 0;
        t.articulo_precio_etiqueta = precio;
        t.articulo_precio_etiqueta2 = precio * porcentaje_iva_vigente(cmbIVA->currentText(), hoy()) / 100.0;
        t.articulo_codigo = txtCodigo->text();
        abrir_modal(forma);
    };
    connect(CB, &QPushButton::clicked, this, [etiquetas] { etiquetas(QStringLiteral("FrmCb")); });
    connect(CB2, &QPushButton::clicked, this, [etiquetas] { etiquetas(QStringLiteral("FrmCb2")); });
    connect(Cb3, &QPushButton::clicked, this, [etiquetas] { etiquetas(QStringLiteral("FrmCb3")); });
    connect(cmdCosto, &QPushButton::clicked, this, [this] {
        if (leer_opcion_empresa(QStringLiteral("cajas")) && leer_opcion_empresa(QStringLiteral("pre_cla"))) {
            const QString nombre = pedir_clave_supervisor();
            if (nombre.isEmpty())
                return;
            traspaso().clave_supervisor = nombre;
        }
        traspaso().articulo_codigo = txtCodigo->text();
        traspaso().costo_renglon = es_numero(txtUltpc->text()) ? leer_numero(txtUltpc->text()) : 0;
        abrir_modal(QStringLiteral("FrmActCosto"));
        cargar_articulo();
    });
    connect(cmdBuscar, &QPushButton::clicked, this, [this] {
        const QString r = ui().abrir_archivo(QStringLiteral("Plano"), QString(), QString());
        if (!r.isEmpty())
            txtPlano->setText(r);
    });
    connect(cmdImportar, &QPushButton::clicked, this, &FrmArt::importar);

    connect(cmdUnidad, &QPushButton::clicked, this, [this] {
        const QString anterior = clave_combo(cmbUnidad);
        traspaso().tabla_codigos = QStringLiteral("Unidad");
        contexto_menu().tabla_codigos_modo = 0;
        abrir_modal(QStringLiteral("FrmUnidad"));
        const QString sql = QStringLiteral("SELECT uni_id, uni_des FROM unidad ORDER BY uni_des");
        cargar_combo(QStringLiteral("(Seleccione)"), cmbMedida, sql);
        cargar_combo(QStringLiteral("(Seleccione)"), cmbUnidad, sql);
        if (!anterior.isEmpty())
            elegir_clave(cmbUnidad, anterior);
    });
    connect(cmdPres, &QPushButton::clicked, this, [this] {
        const QString anterior = clave_combo(cmbPres);
        traspaso().tabla_codigos = QStringLiteral("Presentacion");
        contexto_menu().tabla_codigos_modo = 0;
        abrir_modal(QStringLiteral("FrmUnidad"));
        cargar_combo(QStringLiteral("(Seleccione)"), cmbPres, QStringLiteral("SELECT pre_id, pre_des FROM presentacion ORDER BY pre_des"));
        if (!anterior.isEmpty())
            elegir_clave(cmbPres, anterior);
    });
    connect(cmdtA, &QPushButton::clicked, this, [this] {
        const QString anterior = clave_combo(cmbGru, 20);
        abrir_modal(QStringLiteral("FrmTipoart"));
        cargar_combo(QStringLiteral("(Seleccione)"), cmbGru, QStringLiteral("SELECT codigo, descripcion FROM tipoart ORDER BY descripcion"));
        if (!anterior.isEmpty())
            elegir_clave(cmbGru, anterior);
    });
    auto clasificaciones = [this](const QString& clase) {
        traspaso().tabla_codigos = QStringLiteral("Clasificacion");
        traspaso().tabla_codigos_largo = clase;
        // the editor stays open after each save, whatever mode another form left
        contexto_menu().tabla_codigos_modo = 0;
        abrir_modal(QStringLiteral("FrmClasif"));
        if (clase == QLatin1String("3"))
            cargar_clasificacion();
        else
            cargar_clasificacion_asociada();
    };
    connect(cmdClas, &QPushButton::clicked, this, [clasificaciones] { clasificaciones(QStringLiteral("3")); });
    connect(cmdClas2, &QPushButton::clicked, this, [clasificaciones] { clasificaciones(QStringLiteral("4")); });
    connect(cmdConver, &QPushButton::clicked, this, [this] {
        if (cmbUnidad->currentIndex() <= 0) {
            mostrar_advertencia(QStringLiteral("Seleccione una unidad de medida para continuar "));
            return;
        }
        traspaso().articulo_codigo = txtCodigo->text();
        traspaso().unidad_articulo = clave_combo(cmbUnidad).toInt();
        abrir_modal(QStringLiteral("FrmConversion"));
    });
    connect(cmdUbicacion, &QPushButton::clicked, this, [this] {
        if (cmbAlm->currentIndex() <= 0) {
            mostrar_advertencia(QStringLiteral("Debe seleccionar un almacén"));
            return;
        }
        empresa().empresa_alm_art = cmbAlm->currentData().toInt();
        traspaso().lista_seleccion_modo = 14;
        abrir_modal(QStringLiteral("FrmvMaq"));
    });
    connect(cmdRecalculo, &QPushButton::clicked, this, [this] {
        abrir_modal(QStringLiteral("FrmRecalculo"));
        cargar_niveles_recalculo();
    });
    connect(cmbIVA, &QComboBox::activated, this, [this] {
        try {
            lblporc->setText(numero_plano(porcentaje_iva_vigente(cmbIVA->currentText(), hoy())) + QStringLiteral(" %"));
        } catch (const ErrorBD&) {
        }
    });
    connect(chkDir, &QCheckBox::toggled, this, [this](bool si) {
        if (si)
            chkInd->setChecked(false);
    });
    connect(chkInd, &QCheckBox::toggled, this, [this](bool si) {
        if (si)
            chkDir->setChecked(false);
    });
}

void FrmArt::abrir_modal(const QString& nombre)
{
    if (QWidget* f = formulario(nombre))
        mostrar_formulario_modal(f);
    else
        mostrar_informacion(mensaje_no_disponible(nombre));
}

// ------------------------------------------------------------------ fillers

void FrmArt::cargar_combos_articulo()
{
    cargar_combo(QStringLiteral("(Seleccione)"), cmbGru, QStringLiteral("SELECT codigo, descripcion FROM tipoart ORDER BY descripcion"));
    cargar_combo(QStringLiteral("(Seleccione)"), cmbPres, QStringLiteral("SELECT pre_id, pre_des FROM presentacion ORDER BY pre_des"));
    cargar_combo(QStringLiteral("(Seleccione)"), cmbUnidad, QStringLiteral("SELECT uni_id, uni_des FROM unidad ORDER BY uni_des"));
    cargar_combo(QStringLiteral("(Seleccione)"), cmbMedida, QStringLiteral("SELECT uni_id, uni_des FROM unidad ORDER BY uni_des"));
}

void FrmArt::cargar_clasificacion()
{
    cargar_combo(QStringLiteral("(Seleccione)"), cmbClas,
                 QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 3 ORDER BY cla_des"));
}

void FrmArt::cargar_clasificacion_asociada()
{
    cargar_combo(QStringLiteral("(Seleccione)"), cmbClas2,
                 QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 4 ORDER BY cla_des"));
}

void FrmArt::cargar_unidades_derivado()
{
    CmbUniDer->clear();
    CmbUniDer->addItem(QStringLiteral("(Seleccione)"), 0);
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT uni_id, uni_des AS nombre FROM unidad"));
        for (; !rs.eof(); rs.siguiente())
            CmbUniDer->addItem(rs.texto(QStringLiteral("nombre")), rs.entero(QStringLiteral("uni_id")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    CmbUniDer->setCurrentIndex(0);
}

void FrmArt::cargar_niveles_recalculo()
{
    cmbRecalculo->clear();
    cmbRecalculo->addItem(QStringLiteral("(Seleccione)"), 0);
    try {
        for (const NivelRecalculo& n : trae_recalculo(conexion(), 0))
            cmbRecalculo->addItem(n.rec_desc, n.rec_id);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbRecalculo->setCurrentIndex(0);
}

void FrmArt::llenar_marcas()
{
    const QString texto = txtMarca->currentText();
    try {
        cargar_marcas_articulos(txtMarca, QString());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    txtMarca->setEditText(texto);
}

void FrmArt::llenar_almacenes()
{
    llenar_combo_almacenes(cmbAlm, QStringLiteral("(Seleccione)"), 0);
}

// ------------------------------------------------------------------ state

void FrmArt::bloquear_campos(bool bloquear, int conservar)
{
    Frame1->setEnabled(!bloquear);
    alternar_botones_toolbar(Barra, bloquear);
    if (conservar == 0)
        limpiar_articulo();
}

void FrmArt::limpiar_articulo()
{
    Lista->clear();
    ListPrecio->clear();
    ListaDer->clear();
    componentes_quitados_.clear();
    derivados_quitados_.clear();
    rangos_quitados_.clear();
    for (QComboBox* c : {cmbPres, cmbGru, cmbLista, cmbtip, cmbIVA, cmbRecalculo})
        if (c->count() > 0)
            c->setCurrentIndex(0);
    for (QLineEdit* c : {txtCarac, txtCodigo, txtDes, txtCavidad, txtccCompra, txtccVenta, txtccDif, txtPlano, txtCvta,
                         txtReferencias, txtCodBarra})
        c->clear();
    txtMarca->setEditText(QString());
    for (QLineEdit* c : {txtPre, txtPre2, txtPre3, txtPre4, txtDcto, txtExistencia, txtSmax, txtSmin, txtCap, txtBot, txtGl,
                         txtPeso, txtMultiplo})
        c->setText(QStringLiteral("0"));
    for (QLineEdit* c : {txtFactor2, txtFactor3, txtFactor4})
        c->setText(QStringLiteral("1"));
    txtEspecificacion->setPlainText(QStringLiteral(" "));
    for (QCheckBox* c : {chkVenta, chkSerial, chkImportado, chkInactivo, chkDsto})
        c->setChecked(false);
    cmbIVA->setCurrentText(QStringLiteral("A"));
    pFoto->clear();
    ruta_foto_.clear();
    traspaso().valor_seleccionado = QVariant();
}

void FrmArt::pasar_foco()
{
    txtCodigo->setFocus();
    salir_codigo();
    txtDes->setFocus();
}

void FrmArt::entrar_codigo()
{
    if (txtCodigo->text().trimmed() == QLatin1String("(Nuevo)"))
        txtCodigo->clear();
}

void FrmArt::salir_codigo()
{
    if (txtCodigo->text().trimmed().isEmpty())
        txtCodigo->setText(QStringLiteral("(Nuevo)"));
    if (txtCodigo->text() != QLatin1String("(Nuevo)"))
        cargar_articulo();
}

void FrmArt::accion_barra(const QString& clave)
{
    try {
        if (clave == QLatin1String("Incluir")) {
            if (tiene_permiso_accion(0) == sesion().dialecto_verdadero || tiene_permiso_accion(1) == 0) {
                mostrar_advertencia(kSinPermisoAccion);
                return;
            }
            llenar_marcas();
            for (QLineEdit* c : {txtPre, txtPre2, txtPre3, txtPre4})
                c->setReadOnly(false);
            bloquear_campos(false, 0);
            txtCodigo->setEnabled(true);
            cmbIVA->setCurrentText(QStringLiteral("A"));
            txtCodigo->setText(QStringLiteral("(Nuevo)"));
            pasar_foco();
        } else if (clave == QLatin1String("Guardar")) {
            guardar_articulo();
        } else if (clave == QLatin1String("Buscar")) {
            const QString codigo = buscar_en_catalogo(1, traspaso().busqueda_texto);
            if (codigo.isEmpty())
                return;
            bloquear_campos(false, 0);
            txtCodigo->setText(codigo);
            txtCodigo->setEnabled(true);
            pasar_foco();
        } else if (clave == QLatin1String("Eliminar")) {
            if (tiene_permiso_accion(0) == sesion().dialecto_verdadero || tiene_permiso_accion(3) == 0) {
                mostrar_advertencia(kSinPermisoAccion);
                return;
            }
            if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma eliminar el siguiente registro?"), true) !=
                Respuesta::Si)
                return;
            if (txtCodigo->text().isEmpty()) {
                mostrar_advertencia(QStringLiteral("No hay información que eliminar"));
                return;
            }
            QString mensaje;
            if (!eliminar_articulo(txtCodigo->text(), windowTitle(), &mensaje)) {
                mostrar_advertencia(mensaje);
                return;
            }
            bloquear_campos(true, 0);
        } else if (clave == QLatin1String("Cancelar")) {
            bloquear_campos(true, 0);
        } else if (clave == QLatin1String("Salir")) {
            close();
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

// ------------------------------------------------------------------ load

void FrmArt::cargar_articulo()
{
    try {
        indice_componente = 0;
        limpiar_componente();
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT * FROM articulos WHERE codigo = ?"), {txtCodigo->text()});
        if (!rs.eof()) {
            ruta_foto_.clear();  // a picture chosen for the article shown before is not stored under this one
            bloquear_campos(false, 0);
            auto texto = [&](const char* c) { return rs.texto(QLatin1String(c)); };
            auto si_hay = [&](QLineEdit* caja_, const char* c) {
                if (!texto(c).isEmpty())
                    caja_->setText(texto(c));
            };
            si_hay(txtCodigo, "codigo");
            si_hay(txtDes, "descripcion");
            if (!texto("tipoiva").isEmpty())
                cmbIVA->setCurrentText(texto("tipoiva"));
            if (!texto("tipoart").isEmpty())
                cmbtip->setCurrentText(texto("tipoart"));
            if (!texto("gruart").isEmpty() && !elegir_clave(cmbGru, texto("gruart")))
                cmbGru->setCurrentIndex(0);
            si_hay(txtccVenta, "cc_venta");
            si_hay(txtccCompra, "cc_compra");
            si_hay(txtccDif, "cc_dif");
            si_hay(txtPre, "precio");
            si_hay(txtPre2, "precio2");
            si_hay(txtPre3, "precio3");
            si_hay(txtPre4, "precio4");
            if (rs.nulo(QStringLiteral("cod_alm")))
                cmbAlm->setCurrentIndex(-1);
            else if (rs.entero(QStringLiteral("cod_alm")) > 0)
                elegir_dato(cmbAlm, rs.entero(QStringLiteral("cod_alm")));
            auto por_clave = [&](QComboBox* c, const char* col) {
                if (rs.nulo(QLatin1String(col)))
                    c->setCurrentIndex(0);
                else
                    elegir_clave(c, texto(col));
            };
            por_clave(cmbPres, "cod_pre");
            por_clave(cmbUnidad, "cod_uni");
            por_clave(cmbClas, "cla_id");
            por_clave(cmbClas2, "cla_id2");
            if (rs.entero(QStringLiteral("id_rec")) > 0)
                elegir_dato(cmbRecalculo, rs.entero(QStringLiteral("id_rec")));
            auto marcar = [&](QCheckBox* c, const char* col) { c->setChecked(rs.entero(QLatin1String(col)) != 0); };
            marcar(chkVenta, "venta");
            marcar(chkSerial, "serial");
            marcar(chkInactivo, "inactivo");
            marcar(chkDsto, "descuento");
            marcar(chkInces, "inces");
            marcar(chkDir, "directo");
            marcar(chkInd, "indirecto");
            marcar(chkImportado, "importado");
            txtSmax->setText(rs.nulo(QStringLiteral("stock_max")) ? QStringLiteral("0") : texto("stock_max"));
            txtSmin->setText(rs.nulo(QStringLiteral("stock_min")) ? QStringLiteral("0") : texto("stock_min"));
            const int consulta = rs.entero(QStringLiteral("consulta"));
            OptNone->setChecked(true);
            optCon->setChecked(consulta == 1);
            OptEst->setChecked(consulta == 2);
            txtCarac->setText(texto("caracteristica"));
            for (QLineEdit* c : {txtPre, txtPre2, txtPre3, txtPre4})
                c->setText(formato(leer_numero(c->text())));
            const bool bloqueo = leer_opcion_empresa(QStringLiteral("cajas")) && leer_opcion_empresa(QStringLiteral("pre_cla"));
            for (QLineEdit* c : {txtPre, txtPre2, txtPre3, txtPre4})
                c->setReadOnly(bloqueo);
            txtSmax->setText(formato(rs.doble(QStringLiteral("stock_max"))));
            txtSmin->setText(formato(rs.doble(QStringLiteral("stock_min"))));
            const QByteArray foto = rs.campo(QStringLiteral("foto")).toByteArray();
            if (!foto.isEmpty()) {
                QPixmap p;
                p.loadFromData(foto);
                pFoto->setPixmap(p);
            }
            txtCodigo->setEnabled(false);
            const QString codigo = txtCodigo->text();
            cargar_componentes(codigo);
            cargar_derivados(codigo);
            cargar_lista_precios(codigo);
            cargar_estadisticas();
            txtExistencia->setText(formato(existencia_articulo_a_fecha(codigo, hoy())));
            txtMarca->setEditText(texto("marca"));
            auto formateado = [&](QLineEdit* c, const char* col) {
                c->setText(rs.nulo(QLatin1String(col)) ? QString() : formato(rs.doble(QLatin1String(col))));
            };
            formateado(txtCosto, "pro_costo");
            txtPlano->setText(texto("archivo"));
            formateado(txtCap, "capacidad");
            formateado(txtBot, "botella");
            formateado(txtGl, "gl");
            txtCavidad->setText(texto("cavidad"));
            formateado(txtPeso, "peso");
            txtCvta->setText(texto("cc_costo"));
            txtccDev->setText(texto("cc_dev"));
            txtEspecificacion->setPlainText(texto("especificacion"));
            txtReferencias->setText(texto("referencias"));
            traspaso().valor_seleccionado = rs.campo(QStringLiteral("id_ubicacion"));
            txtDcto->setText(texto("dcto"));
            txtFactor2->setText(texto("factor2"));
            txtFactor3->setText(texto("factor3"));
            txtFactor4->setText(texto("factor4"));
            cmbLista->setCurrentIndex(rs.entero(QStringLiteral("sel_precio")) - 1);
            txtCodBarra->setText(texto("codigo_barra"));
            txtMultiplo->setText(texto("multiplo"));
        }
        rs.cerrar();
        cargar_log_articulo();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmArt::cargar_estadisticas()
{
    const EstadisticasArticulo e = leer_estadisticas_articulo(txtCodigo->text());
    txttotV->setText(e.total_ventas);
    txtTotC->setText(e.total_compras);
    txtultfv->setText(e.ultima_fecha_venta);
    txtUltfc->setText(e.ultima_fecha_compra);
    txtUltpv->setText(e.ultimo_precio_venta);
    txtUltpc->setText(e.ultimo_precio_compra);
}

void FrmArt::cargar_log_articulo()
{
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT * FROM log_articulos WHERE codigo = ? ORDER BY modificado DESC"), {txtCodigo->text()});
        Datalog->clear();
        Datalog->setRowCount(0);
        const int n = rs.cantidad_campos();
        QStringList titulos;
        for (int i = 0; i < n; ++i)
            if (rs.nombre_campo(i).compare(QLatin1String("foto"), Qt::CaseInsensitive) != 0)
                titulos << rs.nombre_campo(i);
        titulos << QStringLiteral("hora");
        Datalog->setColumnCount(titulos.size());
        Datalog->setHorizontalHeaderLabels(titulos);
        for (int fila = 0; !rs.eof(); rs.siguiente(), ++fila) {
            Datalog->insertRow(fila);
            int col = 0;
            for (int i = 0; i < n; ++i) {
                if (rs.nombre_campo(i).compare(QLatin1String("foto"), Qt::CaseInsensitive) == 0)
                    continue;
                Datalog->setItem(fila, col++, new QTableWidgetItem(a_texto(rs.campo(i))));
            }
            Datalog->setItem(fila, col,
                             new QTableWidgetItem(a_fecha_hora(rs.campo(QStringLiteral("modificado"))).toString(QStringLiteral("HH:mm:ss"))));
        }
    } catch (const ErrorBD&) {
        // the log is shown when it can be
    }
}

// ------------------------------------------------------------------ save

bool FrmArt::reunir_datos(DatosArticulo& d)
{
    d.codigo = txtCodigo->text();
    d.descripcion = txtDes->text();
    d.tipoiva = cmbIVA->currentText();
    d.tipoart = cmbtip->currentText();
    d.marca = txtMarca->currentText();
    d.cc_compra = txtccCompra->text();
    d.cc_venta = txtccVenta->text();
    d.cc_dif = txtccDif->text();
    d.cc_costo = txtCvta->text();
    d.cc_dev = txtccDev->text();
    d.cavidad = txtCavidad->text();
    d.archivo = txtPlano->text();
    d.especificacion = txtEspecificacion->toPlainText();
    d.referencias = txtReferencias->text();
    d.codigo_barra = txtCodBarra->text();
    d.caracteristica = txtCarac->text().trimmed().isEmpty() ? txtDes->text() : txtCarac->text();
    d.gruart = clave_combo(cmbGru, 20);
    d.cod_pre = clave_o_nulo(cmbPres);
    d.cod_uni = clave_o_nulo(cmbUnidad);
    d.cla_id = clave_o_nulo(cmbClas);
    d.cla_id2 = clave_o_nulo(cmbClas2);
    d.cod_alm = cmbAlm->currentIndex() > 0 ? cmbAlm->currentData() : QVariant();
    d.id_rec = cmbRecalculo->currentData().toInt();
    d.sel_precio = cmbLista->currentIndex() + 1;
    d.venta = bandera(chkVenta);
    d.descuento = bandera(chkDsto);
    d.inactivo = bandera(chkInactivo);
    d.inces = bandera(chkInces);
    d.indirecto = bandera(chkInd);
    d.directo = bandera(chkDir);
    d.importado = bandera(chkImportado);
    d.serial = bandera(chkSerial);
    d.consulta = optCon->isChecked() ? 1 : OptEst->isChecked() ? 2 : 0;
    // Lenient boxes: rewritten with the number read.
    for (QLineEdit* c : {txtPre, txtSmax, txtSmin})
        c->setText(numero_plano(leer_numero(c->text())));
    d.precio = leer_numero(txtPre->text());
    d.precio2 = numero_estricto(txtPre2);
    d.precio3 = numero_estricto(txtPre3);
    d.precio4 = numero_estricto(txtPre4);
    d.factor2 = numero_o(txtFactor2, 1);
    d.factor3 = numero_o(txtFactor3, 1);
    d.factor4 = numero_o(txtFactor4, 1);
    d.dcto = numero_o(txtDcto, 0);
    d.capacidad = numero_estricto(txtCap);
    d.botella = numero_estricto(txtBot);
    d.gl = numero_estricto(txtGl);
    d.peso = numero_estricto(txtPeso);
    d.stock_max = leer_numero(txtSmax->text());
    d.stock_min = leer_numero(txtSmin->text());
    d.multiplo = std::abs(numero_o(txtMultiplo, 0));
    d.id_ubicacion = traspaso().valor_seleccionado;
    d.ruta_foto = ruta_foto_;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = Lista->topLevelItem(i);
        FilaComponente f;
        f.codigo = it->text(0);
        f.descripcion = it->text(1);
        const QString medida = it->text(2).trimmed();
        f.unidad = medida.isEmpty() ? QVariant() : QVariant(valor_oculto_combo(it->text(2)).toInt());
        f.cantidad = leer_numero(it->text(3));
        f.precio = leer_numero(it->text(5));
        f.id = it->text(9).toLongLong();
        d.componentes.push_back(f);
    }
    for (int i = 0; i < ListaDer->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = ListaDer->topLevelItem(i);
        d.derivados.push_back({it->text(0), it->text(1), it->text(2), leer_numero(it->text(3)), it->text(5).toLongLong()});
    }
    for (int i = 0; i < ListPrecio->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = ListPrecio->topLevelItem(i);
        d.rangos.push_back({leer_numero(it->text(0)), leer_numero(it->text(1)), leer_numero(it->text(2)), it->text(3).toLongLong()});
    }
    d.componentes_quitados = componentes_quitados_;
    d.derivados_quitados = derivados_quitados_;
    d.rangos_quitados = rangos_quitados_;
    return true;
}

void FrmArt::guardar_articulo()
{
    try {
        if (txtCodigo->text().isEmpty() || txtDes->text().isEmpty() || txtPre->text().isEmpty()) {
            mostrar_advertencia(QStringLiteral("los campos en Azules son obligatorios "));
            return;
        }
        traspaso().auditoria_accion = QStringLiteral("Modificó");
        if (!puede_modificar_articulos()) {
            mostrar_advertencia(kSinPermisoAccion);
            return;
        }
        if (cmbGru->currentIndex() == 0) {
            mostrar_advertencia(QStringLiteral("Seleccione un grupo de artículos para continuar"));
            cmbGru->setFocus();
            return;
        }
        DatosArticulo d;
        reunir_datos(d);
        const QString repetidos = articulos_mismo_codigo_barra(d.codigo_barra, d.codigo);
        if (!repetidos.isEmpty() &&
            ui().pregunta(sesion().titulo_decision, QStringLiteral("Los siguientes artículos tienen el mismo código de barra") +
                                                        repetidos + QStringLiteral(" ¿,Desea continuar?")) != Respuesta::Si)
            return;
        const ResultadoGuardarArticulo r = guardar_registro_articulo(d, windowTitle());
        traspaso().auditoria_accion = r.nuevo ? QStringLiteral("Registró") : QStringLiteral("Modificó");
        txtCodigo->setText(r.codigo);
        ruta_foto_.clear();
        bloquear_campos(true, 0);
    } catch (const CodigoNoValido& e) {
        mostrar_rechazo(e, this);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

// ------------------------------------------------------------------ components

void FrmArt::limpiar_componente()
{
    for (QLineEdit* c : {txtCodArt, txtdescArt, txtCantidad, txtconver, txtPrecio, txtIIva, txtiSubtotal})
        c->clear();
    if (cmbMedida->count() > 0)
        cmbMedida->setCurrentIndex(0);
    txtunidad->setText(QStringLiteral("0"));
    txtId->setText(QStringLiteral("0"));
}

void FrmArt::cargar_componentes(const QString& codigo)
{
    Lista->clear();
    try {
        for (const FilaComponente& f : leer_componentes(codigo)) {
            const double p = porcentaje_iva_vigente(f.tiva, hoy());
            QString medida;
            double conversion = f.cantidad;
            if (!f.unidad.isNull()) {
                const QString nombre = buscar_descripcion_por_id(f.unidad.toInt(), QStringLiteral("unidad"));
                medida = item_combo_relleno(nombre, f.unidad.toString());
                traspaso().articulo_codigo = f.codigo;
                traspaso().conversion_unidad = f.unidad_propia;
                cargar_conversion_unidad(f.unidad.toInt());
                conversion = convertir_cantidad_unidad(f.cantidad);
            }
            Lista->addTopLevelItem(new QTreeWidgetItem(
                {f.codigo, f.descripcion, medida, numero_plano(f.cantidad), numero_plano(conversion), numero_plano(f.precio),
                 numero_plano(f.precio * f.cantidad * (1 + p / 100.0)), f.tiva, QString::number(f.unidad_propia),
                 QString::number(f.id)}));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmArt::mostrar_componente(int fila)
{
    QTreeWidgetItem* it = Lista->topLevelItem(fila - 1);
    if (!it)
        return;
    txtCodArt->setText(it->text(0));
    txtdescArt->setText(it->text(1));
    if (!it->text(2).isEmpty())
        elegir_clave(cmbMedida, valor_oculto_combo(it->text(2)));
    txtCantidad->setText(it->text(3));
    txtconver->setText(it->text(4));
    txtPrecio->setText(it->text(5));
    txtiSubtotal->setText(it->text(6));
    txtIIva->setText(it->text(7));
    txtunidad->setText(it->text(8));
    txtId->setText(it->text(9));
    txtCodArt->setEnabled(false);
}

void FrmArt::agregar_componente()
{
    const int nueva = Lista->topLevelItemCount() + 1;
    if (txtCodArt->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un producto"));
        txtCodArt->setFocus();
        return;
    }
    if (txtdescArt->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una descripción"));
        txtdescArt->setFocus();
        return;
    }
    if (!es_numero(txtCantidad->text())) {
        mostrar_advertencia(QStringLiteral("Debe especificar una cantidad"));
        txtCantidad->setFocus();
        return;
    }
    if (!es_numero(txtPrecio->text())) {
        mostrar_advertencia(QStringLiteral("Debe especificar un precio"));
        txtPrecio->setFocus();
        return;
    }
    if (indice_componente <= 0 || indice_componente > Lista->topLevelItemCount()) {
        auto* it = new QTreeWidgetItem(QStringList{txtCodArt->text()});
        Lista->addTopLevelItem(it);
        indice_componente = nueva;
    }
    QTreeWidgetItem* it = Lista->topLevelItem(indice_componente - 1);
    it->setText(0, txtCodArt->text());
    it->setText(1, txtdescArt->text());
    if (cmbMedida->currentIndex() > 0)
        it->setText(2, cmbMedida->currentText());
    it->setText(3, txtCantidad->text());
    it->setText(4, txtconver->text());
    it->setText(5, txtPrecio->text());
    it->setText(6, txtiSubtotal->text());
    it->setText(7, txtIIva->text());
    it->setText(8, txtunidad->text());
    it->setText(9, txtId->text().trimmed().isEmpty() ? QStringLiteral("0") : txtId->text());
    indice_componente = 0;
    txtCodArt->setEnabled(true);
    limpiar_componente();
    txtCodArt->setFocus();
}

void FrmArt::buscar_componente()
{
    const QString codigo = txtCodArt->text();
    if (codigo.trimmed().isEmpty())
        return;
    try {
        if (es_articulo_compuesto(codigo) &&
            ui().pregunta(QStringLiteral("Morvel"), QStringLiteral("¿Existen articulos relacionados con el producto desea agregarlos?")) ==
                Respuesta::Si) {
            // The list is replaced by the other kit's rows, stored as new rows of this article; the
            // stored rows it showed are deleted when the article is saved.
            for (int i = 0; i < Lista->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* it = Lista->topLevelItem(i);
                if (it->text(9).toLongLong() != 0)
                    componentes_quitados_.push_back({it->text(0), it->text(1), {}, 0, 0, {}, 0, it->text(9).toLongLong()});
            }
            cargar_componentes(codigo);
            for (int i = 0; i < Lista->topLevelItemCount(); ++i)
                Lista->topLevelItem(i)->setText(9, QStringLiteral("0"));
            return;
        }
        const ArticuloBasico a = leer_articulo_basico(codigo);
        if (!a.existe)
            return;
        txtdescArt->setText(a.descripcion);
        txtIIva->setText(a.tipoiva);
        porcentaje_iva_renglon_ = porcentaje_iva_vigente(a.tipoiva, hoy());
        txtCantidad->setText(QStringLiteral("1"));
        txtPrecio->setText(numero_plano(a.precio));
        txtunidad->setText(QString::number(a.cod_uni));
        txtiSubtotal->setText(numero_plano(a.precio * 1 * (1 + porcentaje_iva_renglon_ / 100.0)));
        txtdescArt->setFocus();
    } catch (const ErrorBD&) {
    }
}

void FrmArt::salir_cantidad()
{
    try {
        const double cantidad = leer_numero(txtCantidad->text());
        txtCantidad->setText(numero_plano(cantidad));
        porcentaje_iva_renglon_ = porcentaje_iva_vigente(txtIIva->text(), hoy());
        txtiSubtotal->setText(numero_plano(leer_numero(txtPrecio->text()) * cantidad * (1 + porcentaje_iva_renglon_ / 100.0)));
        traspaso().articulo_codigo = txtCodArt->text();
        traspaso().conversion_unidad = txtunidad->text().toInt();
        if (cmbMedida->currentIndex() > 0) {
            cargar_conversion_unidad(valor_oculto_combo(cmbMedida->currentText()).toInt());
            txtconver->setText(numero_plano(convertir_cantidad_unidad(cantidad)));
        } else {
            txtconver->setText(txtCantidad->text());
        }
    } catch (const ErrorBD&) {
    }
}

void FrmArt::quitar_componente()
{
    QTreeWidgetItem* it = Lista->currentItem();
    if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Desea eliminar el Item?")) != Respuesta::Si || !it)
        return;
    if (it->text(9).toLongLong() != 0)
        componentes_quitados_.push_back({it->text(0), it->text(1), {}, 0, 0, {}, 0, it->text(9).toLongLong()});
    delete it;
    txtCodArt->setEnabled(true);
    limpiar_componente();
    indice_componente = 0;
}

// ------------------------------------------------------------------ derived products

void FrmArt::limpiar_derivado()
{
    txtCodDer->clear();
    txtDesDer->clear();
    if (CmbUniDer->count() > 0)
        CmbUniDer->setCurrentIndex(0);
    txtPorcDer->setText(QStringLiteral("0"));
    txtIdDer->setText(QStringLiteral("0"));
}

void FrmArt::cargar_derivados(const QString& codigo)
{
    ListaDer->clear();
    try {
        for (const FilaDerivado& f : leer_derivados(codigo))
            ListaDer->addTopLevelItem(new QTreeWidgetItem(
                {f.codigo, f.descripcion, f.medida, numero_plano(f.porcentaje), QString(), QString::number(f.id)}));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmArt::mostrar_derivado(int fila)
{
    QTreeWidgetItem* it = ListaDer->topLevelItem(fila - 1);
    if (!it)
        return;
    txtCodDer->setText(it->text(0));
    txtDesDer->setText(it->text(1));
    if (!it->text(2).isEmpty())
        CmbUniDer->setCurrentText(it->text(2));
    txtPorcDer->setText(it->text(3));
    txtIdDer->setText(it->text(5));
    txtCodDer->setFocus();
}

void FrmArt::agregar_derivado()
{
    const int nueva = ListaDer->topLevelItemCount() + 1;
    if (txtCodDer->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un producto"));
        txtCodDer->setFocus();
        return;
    }
    if (txtDesDer->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una descripción"));
        txtDesDer->setFocus();
        return;
    }
    if (CmbUniDer->currentIndex() == 0) {
        mostrar_advertencia(QStringLiteral("Debe especificar una unidad de medida"));
        CmbUniDer->setFocus();
        return;
    }
    if (!es_numero(txtPorcDer->text())) {
        mostrar_advertencia(QStringLiteral("Debe especificar una cantidad"));
        txtPorcDer->setFocus();
        return;
    }
    if (indice_derivado <= 0 || indice_derivado > ListaDer->topLevelItemCount()) {
        ListaDer->addTopLevelItem(new QTreeWidgetItem(QStringList{txtCodDer->text()}));
        indice_derivado = nueva;
    }
    QTreeWidgetItem* it = ListaDer->topLevelItem(indice_derivado - 1);
    it->setText(0, txtCodDer->text());
    it->setText(1, txtDesDer->text());
    if (CmbUniDer->currentIndex() > 0)
        it->setText(2, CmbUniDer->currentText());
    it->setText(3, txtPorcDer->text());
    it->setText(5, txtIdDer->text().trimmed().isEmpty() ? QStringLiteral("0") : txtIdDer->text());
    indice_derivado = 0;
    limpiar_derivado();
    txtCodDer->setFocus();
}

void FrmArt::quitar_derivado()
{
    QTreeWidgetItem* it = ListaDer->currentItem();
    if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Desea eliminar el Item?")) != Respuesta::Si || !it)
        return;
    if (it->text(5).toLongLong() != 0)
        derivados_quitados_.push_back(it->text(5).toLongLong());
    delete it;
    limpiar_derivado();
    indice_derivado = 0;
}

// ------------------------------------------------------------------ price brackets

void FrmArt::limpiar_precio()
{
    txtDesde->clear();
    txtHasta->clear();
    txtMonto->clear();
    txtIdp->setText(QStringLiteral("0"));
    indice_precio = 0;
    txtDesde->setFocus();
}

void FrmArt::cargar_lista_precios(const QString& codigo)
{
    ListPrecio->clear();
    try {
        for (const FilaRangoPrecio& f : leer_rangos_precio(codigo))
            ListPrecio->addTopLevelItem(
                new QTreeWidgetItem({formato(f.desde), formato(f.hasta), formato(f.precio), QString::number(f.id)}));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmArt::mostrar_rango_precio(int fila)
{
    QTreeWidgetItem* it = ListPrecio->topLevelItem(fila - 1);
    if (!it)
        return;
    txtDesde->setText(it->text(0));
    txtHasta->setText(it->text(1));
    txtMonto->setText(it->text(2));
    txtIdp->setText(it->text(3));
}

void FrmArt::agregar_rango()
{
    if (!es_numero(txtDesde->text())) {
        mostrar_advertencia(QStringLiteral("Debe especificar una cantidad inicial"));
        txtDesde->setFocus();
        return;
    }
    if (!es_numero(txtHasta->text())) {
        mostrar_advertencia(QStringLiteral("Debe especificar una cantidad final"));
        txtHasta->setFocus();
        return;
    }
    if (!es_numero(txtMonto->text())) {
        mostrar_advertencia(QStringLiteral("Debe especificar un precio"));
        txtMonto->setFocus();
        return;
    }
    if (leer_numero(txtHasta->text()) < leer_numero(txtDesde->text())) {
        mostrar_advertencia(QStringLiteral("La cantidad inicial no puede ser mayor a la final"));
        txtDesde->setFocus();
        return;
    }
    if (indice_precio <= 0 || indice_precio > ListPrecio->topLevelItemCount()) {
        ListPrecio->addTopLevelItem(new QTreeWidgetItem(QStringList{QString()}));
        indice_precio = ListPrecio->topLevelItemCount();
    }
    QTreeWidgetItem* it = ListPrecio->topLevelItem(indice_precio - 1);
    it->setText(0, formato(leer_numero(txtDesde->text())));
    it->setText(1, formato(leer_numero(txtHasta->text())));
    it->setText(2, formato(leer_numero(txtMonto->text())));
    it->setText(3, txtIdp->text().trimmed().isEmpty() ? QStringLiteral("0") : txtIdp->text());
    limpiar_precio();
}

void FrmArt::quitar_rango()
{
    QTreeWidgetItem* it = ListPrecio->currentItem();
    if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Desea eliminar el Item de precios?")) != Respuesta::Si || !it)
        return;
    if (it->text(3).toLongLong() != 0)
        rangos_quitados_.push_back(it->text(3).toLongLong());
    delete it;
    limpiar_precio();
}

// ------------------------------------------------------------------ corrections

void FrmArt::corregir_precio(int n)
{
    if (!(leer_opcion_empresa(QStringLiteral("cajas")) && leer_opcion_empresa(QStringLiteral("pre_cla"))))
        return;
    const QString nombre = pedir_clave_supervisor();
    if (nombre.isEmpty())
        return;
    traspaso().clave_supervisor = nombre;
    QLineEdit* cajas[] = {txtPre, txtPre2, txtPre3, txtPre4};
    QLineEdit* caja_precio = cajas[n - 1];
    registrar_auditoria(QStringLiteral("Entro a Modificar Precio %1").arg(n), this);
    const QString prompt = n == 1 ? QStringLiteral("Introduzca el nuevo precio") : QStringLiteral("Introduzca el nuevo precio %1").arg(n);
    const std::optional<QString> r = ui().entrada(QStringLiteral("Artículos"), prompt, caja_precio->text());
    if (!r || !es_numero(*r)) {
        mostrar_advertencia(QString(), QStringLiteral("No coincide el tipo"));
        return;
    }
    const double valor = leer_numero(*r);
    const QString pregunta = n <= 2 ? QStringLiteral("¿Confirma actualizar el precio del artículo?")
                                    : QStringLiteral("¿Confirma actualizar el precio %1 del artículo?").arg(n);
    if (ui().pregunta(sesion().titulo_decision, pregunta) != Respuesta::Si)
        return;
    try {
        corregir_precio_articulo(n, txtCodigo->text(), valor,
                                 QStringLiteral("Modificó el Precio %1 del artículo ").arg(n) + txtCodigo->text() +
                                     QLatin1Char(' ') + txtDes->text() + QStringLiteral(" de ") + caja_precio->text() +
                                     QStringLiteral(" por ") + numero_plano(valor));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    caja_precio->setText(formato(valor));
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso realizado con Éxito!!!"));
}

void FrmArt::corregir_costo()
{
    if (!puede_modificar_articulos()) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    const std::optional<QString> r =
        ui().entrada(QStringLiteral("Artículos"), QStringLiteral("Introduzca el costo promedio "), txtCosto->text());
    if (!r || !es_numero(*r))
        return;
    try {
        corregir_costo_promedio(txtCodigo->text(), leer_numero(txtCosto->text()), leer_numero(*r));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    txtCosto->setText(*r);
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso realizado con Éxito!!"));
}

void FrmArt::cambiar_codigo()
{
    if (!puede_modificar_articulos()) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    const QString anterior = txtCodigo->text();
    const std::optional<QString> r = ui().entrada(QStringLiteral("Artículos"), QStringLiteral("Introduzca el nuevo código "), anterior);
    if (!r || r->isEmpty() || *r == anterior)
        return;
    try {
        cambiar_codigo_articulo(anterior, *r);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    txtCodigo->setText(*r);
    traspaso().articulo_codigo = *r;
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso realizado con Éxito!!"));
}

void FrmArt::reclasificar()
{
    Traspaso& t = traspaso();
    const QString tipo = t.documento_tipo, numero = t.documento_numero, proveedor = t.documento_proveedor;
    const bool ventas = menu_ventas_;
    const QString nuevo = buscar_en_catalogo(1, QString());
    if (nuevo.isEmpty())
        return;
    if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma modificar el producto ") + txtDes->text() +
                                                    QStringLiteral(" por ") + leer_articulo_basico(nuevo).descripcion +
                                                    QStringLiteral(" al documento ") + tipo + QLatin1Char(' ') + numero +
                                                    QLatin1Char('?')) != Respuesta::Si)
        return;
    try {
        QString mensaje;
        if (!reclasificar_articulo_documento(ventas, tipo, numero, proveedor, txtCodigo->text(), nuevo, &mensaje)) {
            mostrar_advertencia(mensaje);
            return;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    if (ventas)
        consultar_ventas();
    else
        consultar_compras();
}

// ------------------------------------------------------------------ history

void FrmArt::consultar_compras()
{
    FiltroHistorial f;
    f.codigo = txtCodigo->text();
    f.socio = clave_combo(cmbProveedor);
    f.desde = chkDTPDesde->isChecked() ? DTPDesde->date() : QDate();
    f.hasta = chkDTPHasta->isChecked() ? DTPHasta->date() : QDate();
    f.tipo_doc = cmbtipodoc->currentText();
    try {
        consultar_compras_articulo(*hoja_compras_, f);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    fpReporte->aplicar_estructura();
}

void FrmArt::consultar_ventas()
{
    FiltroHistorial f;
    f.codigo = txtCodigo->text();
    f.socio = clave_combo(cmbCliente);
    f.desde = chkdtpDesde2->isChecked() ? dtpDesde2->date() : QDate();
    f.hasta = chkDtpHasta2->isChecked() ? DtpHasta2->date() : QDate();
    f.tipo_doc = cmbtipoDoc2->currentText();
    try {
        consultar_ventas_articulo(*hoja_ventas_, f);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    fpReporte2->aplicar_estructura();
}

namespace {
// Fills a filter combo with "(Todos)" and padded items (name, key) from a query with bound values.
void llenar_filtro(QComboBox* combo, const QString& sql, const QVariantList& valores)
{
    combo->clear();
    combo->addItem(QStringLiteral("(Todos)"));
    try {
        Recordset rs;
        rs.abrir(sql, valores);
        for (; !rs.eof(); rs.siguiente())
            combo->addItem(item_combo_relleno(rs.texto(QStringLiteral("nombre")), rs.texto(QStringLiteral("clave"))));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    combo->setCurrentIndex(0);
}
}  // namespace

void FrmArt::llenar_proveedores()
{
    llenar_filtro(cmbProveedor,
                  QStringLiteral("SELECT codprov AS clave, nombre FROM proveedor WHERE codprov IN (SELECT codprov FROM rencompra "
                                 "WHERE codart = ?) ORDER BY nombre"),
                  {txtCodigo->text()});
}

void FrmArt::llenar_clientes()
{
    const QString clave = sesion().concatenar(sesion().concatenar(QStringLiteral("c.tipo"), QStringLiteral("' '")),
                                              QStringLiteral("c.codigo"));
    llenar_filtro(cmbCliente,
                  QStringLiteral("SELECT DISTINCT %1 AS clave, c.razonsocial AS nombre FROM clientes c INNER JOIN encventa e "
                                 "ON e.tipo = c.tipo AND e.codcli = c.codigo INNER JOIN renventa r ON r.tipo_doc = e.tipo_doc "
                                 "AND r.numero = e.numero WHERE r.codart = ? ORDER BY c.razonsocial")
                      .arg(clave),
                  {txtCodigo->text()});
}

bool FrmArt::tomar_documento_historial(bool ventas, int fila)
{
    Hoja& h = ventas ? *hoja_ventas_ : *hoja_compras_;
    if (fila < 1 || h.tipo(1, fila) != TipoCelda::Fecha)
        return false;
    const QString doc = h.texto(2, fila);
    Traspaso& t = traspaso();
    t.documento_tipo = doc.left(2);
    t.documento_numero = doc.mid(3);
    t.documento_proveedor = ventas ? QString() : h.texto(8, fila);
    return true;
}

void FrmArt::abrir_documento_historial(bool ventas, int fila)
{
    traspaso().auditoria_accion = QStringLiteral("Visualizó");
    if (!tomar_documento_historial(ventas, fila))
        return;
    Traspaso& t = traspaso();
    registrar_auditoria(QStringLiteral("Visualizó ") +
                            (ventas ? QStringLiteral("el documento de venta ") : QStringLiteral("el documento de compra ")) +
                            t.documento_tipo + QLatin1Char(' ') + t.documento_numero +
                            QLatin1Char(' ') + (ventas ? hoja_ventas_->texto(2, fila) : t.documento_proveedor),
                        this);
    // The saved document is loaded, not lines or a pre-invoice handed over by an earlier opener.
    if (ventas) {
        t.reporte_desde_grid = true;
        t.reporte_origen = false;
        t.reporte_modo = 0;
    } else {
        t.renglones_documento.assign(1, RenglonDocumento{});
    }
    t.documento_mov = clase_tipo_documento(t.documento_tipo);
    abrir_modal(ventas ? formulario_documento_venta() : QStringLiteral("FrmCompras"));
}

// ------------------------------------------------------------------ side actions

void FrmArt::busqueda_rapida()
{
    ListaC->clear();
    try {
        for (const ArticuloRapido& a : buscar_articulos_rapido(txtDescrip->text()))
            ListaC->addTopLevelItem(new QTreeWidgetItem({a.descripcion, a.codigo}));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmArt::elegir_foto()
{
    ruta_foto_.clear();
    const QString ruta = ui().abrir_archivo(QStringLiteral("Imagen"), QString(), QStringLiteral("Imágenes (*.bmp *.JPEG *.JPG *.jpg *.jpeg *.png)"));
    ruta_foto_ = ruta;
    if (ruta.isEmpty())
        return;
    QPixmap p;
    if (!p.load(ruta)) {
        mostrar_advertencia(QString(), QStringLiteral("No se pudo cargar la imagen ") + ruta);
        return;
    }
    pFoto->setPixmap(p);
}

void FrmArt::borrar_foto()
{
    if (!puede_modificar_articulos()) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    try {
        borrar_foto_articulo(txtCodigo->text(), txtDes->text());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    pFoto->clear();
    ruta_foto_.clear();
}

void FrmArt::importar()
{
    if (!puede_modificar_articulos()) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion,
                 QStringLiteral("El archivo a migrar debe tener lo siguiente:\r\n") +
                     campos_importacion_articulos().join(QStringLiteral("\r\n")));
    if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Desea cargar los Artículos?")) != Respuesta::Si)
        return;
    const QString ruta = ui().abrir_archivo(QStringLiteral("Abrir"), traspaso().ruta_archivo,
                                            QStringLiteral("Archivos de texto (*.txt *.csv);;Todos (*)"));
    if (ruta.isEmpty()) {
        mostrar_advertencia(QStringLiteral("No seleccionó ningún archivo"));
        return;
    }
    traspaso().ruta_archivo = ruta;
    const bool titulo = ui().pregunta(sesion().titulo_decision, QStringLiteral("¿El archivo tiene título?")) == Respuesta::Si;
    const bool borrar = ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma eliminar los artículos?")) == Respuesta::Si;
    const ResultadoImportacionArticulos r = importar_articulos(ruta, titulo, borrar);
    if (!r.ok) {
        mostrar_advertencia(r.error);
        return;
    }
    if (borrar)
        registrar_auditoria(QStringLiteral("Eliminó todos los artículos al importar ") + ruta, this);
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion,
                 r.aviso.isEmpty() ? QStringLiteral("Proceso Realizado con Éxito!!")
                                   : QStringLiteral("Proceso Realizado con Éxito!!\n") + r.aviso);
}

void FrmArt::copiar_cuentas_tipo_articulo()
{
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT cc_venta, cc_compra FROM tipoart WHERE codigo = ?"), {clave_combo(cmbGru, 20)});
        if (rs.eof())
            return;
        if (txtccVenta->text().trimmed().isEmpty())
            txtccVenta->setText(rs.texto(QStringLiteral("cc_venta")));
        if (txtccCompra->text().trimmed().isEmpty())
            txtccCompra->setText(rs.texto(QStringLiteral("cc_compra")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmArt::buscar_cuenta(QLineEdit* c)
{
    const QString codigo = buscar_en_catalogo(0, c->text());
    if (!codigo.isEmpty())
        c->setText(codigo);
}

// ------------------------------------------------------------------ keys and focus

bool FrmArt::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() == Qt::Key_Delete) {
            if (objeto == Lista)
                quitar_componente();
            else if (objeto == ListaDer)
                quitar_derivado();
            else if (objeto == ListPrecio)
                quitar_rango();
            if (objeto == Lista || objeto == ListaDer || objeto == ListPrecio)
                return true;
        }
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if ((enter || k->key() == Qt::Key_F4)) {
            for (QLineEdit* c : {txtccCompra, txtccVenta, txtccDif, txtCvta, txtccDev})
                if (objeto == c) {
                    buscar_cuenta(c);
                    return true;
                }
            if (objeto == txtCodArt || objeto == txtCodDer) {
                auto* c = static_cast<QLineEdit*>(objeto);
                busqueda_terminada = false;
                c->setText(buscar_en_catalogo(1, c->text()));
                busqueda_terminada = true;
                // The focus moves on to the description. Leaving the component's code box looks the
                // code up, once (directly when the window is not active and no focus event comes).
                QLineEdit* descripcion = objeto == txtCodArt ? txtdescArt : txtDesDer;
                if (objeto == txtCodDer)
                    txtDesDer->setText(leer_articulo_basico(txtCodDer->text()).descripcion);
                c->setFocus();
                descripcion->setFocus();
                if (objeto == txtCodArt && !descripcion->hasFocus())
                    buscar_componente();
                return true;
            }
        }
        if (objeto == txtPre && !k->text().isEmpty()) {
            const QChar ch = k->text().at(0);
            if (!(ch.isDigit() || ch == QLatin1Char(',') || ch == QLatin1Char('.') || k->key() == Qt::Key_Backspace) &&
                ch.isPrint())
                return true;
        }
        if ((objeto == txtCap || objeto == txtBot || objeto == txtGl) && k->text() == QLatin1String(".")) {
            static_cast<QLineEdit*>(objeto)->insert(QStringLiteral(","));
            return true;
        }
    } else if (evento->type() == QEvent::FocusIn && objeto == txtCodigo) {
        entrar_codigo();
    } else if (evento->type() == QEvent::FocusOut) {
        if (objeto == txtCodigo && txtCodigo->isEnabled())
            salir_codigo();
        else if (objeto == txtCodArt && busqueda_terminada)
            buscar_componente();
        else if (objeto == cmbGru)
            copiar_cuentas_tipo_articulo();
        else if (objeto == txtPre)
            txtPre->setText(formato(leer_numero(txtPre->text())));
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmArt::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace morvel
