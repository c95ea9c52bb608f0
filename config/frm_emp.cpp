#include "config/frm_emp.h"

#include "config/configuracion_empresa.h"
#include "config/datos_empresa.h"
#include "config/formularios_config.h"
#include "config/servicio_monedas.h"
#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/fotos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "masters/busqueda_catalogo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace morvel {

namespace {

const QString kMenu = QStringLiteral("06.002");
const QString kTitulo = QStringLiteral("Organización");
const QDate kSinFecha(1900, 1, 1);

// Text boxes: name, caption, column, tab, rule ('t' text, 'v' text or empty, 'c' account,
// 'a' article, 'x' account without description, 'n' handled apart), description label,
// refreshed on change, trimmed when saved, focus after a search ("" none, "*" the save button).
struct CampoTexto {
    const char* nombre;
    const char* titulo;
    const char* columna;
    int pestana;
    char regla;
    const char* etiqueta;
    bool al_cambiar;
    bool recortar;
    const char* siguiente;
};

const CampoTexto kTextos[] = {
    {"txtRif", "Rif:", "rif", 0, 't', "", false, false, ""},
    {"txtNit", "", "nit", 0, 't', "", false, false, ""},
    {"txtRazon", "Razón Social:", "razonsocial", 0, 't', "", false, false, ""},
    {"txtTel1", "Teléfonos:", "tel1", 0, 't', "", false, false, ""},
    {"txtTel2", "", "tel2", 0, 't', "", false, false, ""},
    {"txtTel3", "", "tel3", 0, 't', "", false, false, ""},
    {"txtDir", "Dirección:", "dirfiscal", 0, 't', "", false, false, ""},
    {"txtemail", "Correo:", "email", 0, 'v', "", false, false, ""},
    {"txtccResul", "C.C Utilidad:", "cc_resul", 1, 'c', "lblccResul", false, false, "txtRif"},
    {"txtccVenta", "C.C CxC", "cc_cxc", 1, 'c', "lblccCxc", false, false, "txtccCompra"},
    {"txtccCompra", "C.C CxP:", "cc_cxp", 1, 'c', "lblccCxp", false, false, "txtccResul"},
    {"txtccDeficit", "C.C Déficit:", "cc_deficit", 1, 'c', "lblccDeficit", false, false, "txtccTc"},
    {"txtccTc", "C.C TC", "cc_tc", 1, 'c', "lblCCTc", false, false, "txtccTd"},
    {"txtccTd", "C.C TD:", "cc_td", 1, 'c', "lblccTd", false, false, "txtccIslr"},
    {"txtccIslr", "C.C ISLR:", "cc_islr", 1, 'c', "lblccIslr", true, false, "txtccTR"},
    {"txtccOi", "O. Ingresos:", "cc_oi", 1, 'c', "LblOi", true, false, "txtccOe"},
    {"txtccOe", "O. Egresos:", "cc_oe", 1, 'c', "lblOe", false, false, "txtRif"},
    {"txtccTR", "C.C TR:", "cc_tr", 1, 'c', "lblccTR", true, false, "txtccOi"},
    {"txtCcVIgtf", "Vtas IGTF:", "cc_vigtf", 1, 'c', "lblVIgtf", false, true, "txtRif"},
    {"txtCcCIgtf", "Cpras IGTF:", "cc_cigtf", 1, 'c', "lblCigtf", false, true, "txtRif"},
    {"txtcodart", "Producto Dscto:", "cod_pro_dscto", 2, 'a', "lbldescArt", false, false, "*"},
    {"txtNroMaquina", "Nro. Máquina Fiscal:", "nro_maquina", 2, 't', "", false, false, ""},
    {"txtCiudad", "Ciudad en Cheque:", "ciudad", 2, 't', "", false, false, ""},
    {"txtMNC", "Formato Nro. Control:", "mask_control", 2, 't', "", false, false, ""},
    {"txtMNF", "Formato Nro. Factura:", "mask_factura", 2, 't', "", false, false, ""},
    {"txtcuentas", "Información Cuentas:", "emp_cuenta", 2, 'v', "", false, true, ""},
    {"txtTerceros", "Información Terceros:", "terceros", 2, 'v', "", false, true, ""},
    {"txtCondiciones", "Condiciones:", "condicion", 2, 'v', "", false, true, ""},
    {"txtpigtf", "%", "porc_igtf", 2, 'n', "", false, false, ""},
    {"txtccigtf", "", "cc_igtf", 2, 'x', "", false, false, "txtcuentas"},
    {"txtDecimal", "Decimales", "decimales", 3, 'n', "", false, false, ""},
    {"txtCom", "Puerto COM:", "port_com", 4, 't', "", false, false, ""},
    {"txtmfiscal", "Monto Fiscal:", "monto_fiscal", 4, 'n', "", false, false, ""},
    {"txtdcto", "% Dcto en Ventas:", "vta_dcto", 4, 'n', "", false, false, ""},
    {"TxtDelivery", "Delivery:", "cod_pro_del", 4, 'a', "lblDelivery", false, false, "*"},
    {"txtMo", "C.C Mano de Obra", "cc_mo", 5, 'c', "lblmo", false, false, "TxtCf"},
    {"TxtCf", "C.C Carga Fabril", "cc_cf", 5, 'c', "lblcf", false, false, "*"},
    {"txtCCDev", "C.C Devolución:", "cc_dev", 5, 'c', "lbldev", false, false, "*"},
    {"txtpv1", "PVP 1 Alias:", "pvp1", 6, 't', "", false, false, ""},
    {"txtpv2", "PVP 2 Alias:", "pvp2", 6, 't', "", false, false, ""},
    {"txtpv3", "PVP 3 Alias:", "pvp3", 6, 't', "", false, false, ""},
    {"txtpv4", "PVP 4 Alias:", "pvp4", 6, 't', "", false, false, ""},
    {"txtNota", "Nota", "cot_nota", 7, 't', "", false, false, ""},
    {"txtEntrega", "Tiempo de Entrega", "cot_entrega", 7, 't', "", false, false, ""},
    {"txtCondicion", "Condiciones de Pago", "cot_condi", 7, 't', "", false, false, ""},
    {"txtCapacitacion", "Puesta en Marcha y Capacitación", "cot_capaci", 7, 't', "", false, false, ""},
};

// Check boxes: name, caption, column, load rule ('N' non-zero, 'A' absolute value, 'T' times
// the dialect's true value), tab.
struct Casilla {
    const char* nombre;
    const char* titulo;
    const char* columna;
    char regla;
    int pestana;
};

const Casilla kCasillas[] = {
    {"chkNombreAnul", "Colocar el nombre del cliente en facturas de ventas anuladas", "nombrelv", 'T', 3},
    {"chkLista", "Precios exactos", "lista", 'N', 3},
    {"ChkCon", "Consultorios", "consulta", 'N', 3},
    {"chkRed", "Factura Diferentes IVA", "reducido", 'N', 3},
    {"chkrenova", "Renovación Final de Año (Individual)", "renova", 'N', 3},
    {"chkvInv", "Validar Inventario", "val_inv", 'N', 3},
    {"chkServ", "Empresa Servicio", "servicio", 'N', 3},
    {"chkMed", "Servicios Médicos", "medico", 'N', 3},
    {"chkClinica", "Clínica", "clinica", 'N', 3},
    {"chkUnidad", "Centro de Costo en Ventas", "unidad", 'N', 3},
    {"ChkNomina", "Nóminas Resumidas (Procesar Pago)", "nomina", 'N', 3},
    {"chkNeg", "Facturar ventas con almacenes en negativo", "negativo", 'N', 3},
    {"chkPendiente", "Autorizar clientes con documentos pendientes (Solo en Ventas)", "pendiente", 'N', 3},
    {"chkCaja", "Activar Cantidad de Cajas (Solo en Ventas)", "cajas", 'N', 3},
    {"chkCla", "Usar la clasificación del cliente para el precio de venta", "pre_cla", 'N', 3},
    {"chkvRet", "Validar Actualizar Retenciones en Compras y Ventas", "val_ret", 'N', 3},
    {"chkADV", "Activar decimales en Ventas", "adv", 'T', 3},
    {"chkTf", "", "fg_emp", 'T', 3},
    {"chkAbono", "Cierre de Caja con Abono Especial", "abono", 'T', 3},
    {"chkMM", "Multimoneda", "multimoneda", 'T', 3},
    {"chkBloquear", "Bloquear Precios de Ventas", "bloquear", 'T', 3},
    {"ChkIvaVar", "IVA variable 9% y 7%", "var_iva", 'T', 3},
    {"ChkVant", "Validar Anticipos (Ventas)", "val_ant", 'T', 3},
    {"chkIvaT", "10% IVA en transferencia", "iva_tmp", 'N', 3},
    {"chkVCosto", "Validar Costo en Ventas", "vcosto", 'T', 3},
    {"chkExcel", "Solicitar Clave para Exportar a Excel", "excel", 'N', 3},
    {"chkLote", "Usa Lotes", "lotes", 'N', 3},
    {"chkCar", "Característica en Compras", "ucec", 'N', 3},
    {"ChkFactor", "Utiliza Factor de Ventas", "factor", 'A', 3},
    {"ChkConfirmar", "Confirmar Inventarios en Compras", "confirmar", 'A', 3},
    {"chkPEV", "Productos de Ventas en Factura", "pev", 'A', 3},
    {"ChkCombo", "No descargar de Inventario el producto principal de los productos compuestos (combos)", "combos", 'A', 3},
    {"chkComp", "Correlativo independiente para los egresos", "correlativo", 'A', 3},
    {"chkLicores", "Maneja Licores", "licores", 'A', 3},
    {"chkOrden", "Orden de Compra", "orden_compra", 'N', 3},
    {"chkCosto", "Centro Costo", "centro_costo", 'N', 3},
    {"chkDistr", "Único almacén", "distribuidor", 'N', 3},
    {"ChkMV", "Modifica Precios en Quelvora de Ventas", "mpev", 'A', 4},
    {"ChkMD", "Modifica Descuento en Ventas", "mdev", 'T', 4},
    {"chkCajero", "Validar Cajero", "cajero", 'N', 4},
    {"chkImpIgtf", "Maneja IGTF", "imp_igtf", 'T', 4},
    {"chkTasaInv", "Tasa Inversa", "inv_iva", 'T', 4},
    {"chkCProd", "Costo Promedio", "cprod", 'N', 5},
    {"ChkFifo", "Costo Fifo", "cfifo", 'N', 5},
    {"chkViep", "Validar Inventario en producción diaria", "viep", 'N', 5},
    {"chkRegla3", "Regla de 3 para el cálculo de producción", "pregla", 'T', 5},
    {"chkReceta", "Ocultar componentes (Receta)", "oreceta", 'T', 5},
    {"chkBloVen", "Bloquar vendedor en ventas", "blo_ven", 'T', 6},
    {"chkMtoVta", "Validar cantidades y precios (monto 0)", "mto_cero", 'T', 6},
    {"chkLogistica", "Logística en pedidos", "logistica", 'T', 6},
    {"chkMconc", "Certificado modelo concesionario", "mconc", 'T', 6},
    {"chkDupBanco", "Validar nro. movimientos bancarios", "dnrob", 'T', 6},
    {"chkVenvio", "Validar envío de presupuesto", "venvio", 'T', 6},
    {"chklVentas", "Multiplicar dólar libro de ventas", "dlventas", 'T', 6},
    {"chklCompras", "Multiplicar dólar libro de compras", "dlcompras", 'T', 6},
    {"chkuProd", "No duplicar productos en el detalle de Ventas", "uproducto", 'T', 6},
    {"ChkVenVta", "Colocar vendedor de forma obligatoria", "venvta", 'N', 6},
    {"chkObrInv", "Salida de inventarios para obras", "obrinv", 'T', 6},
    {"chkDolar", "Usar valor dólar en compras y ventas", "dolar", 'T', 6},
    {"chkdirEmp", "Ocultar datos del empleado en las notas de entregas", "dir_emp", 'T', 6},
};

// The captions of the label array Label1 that act as links, by index.
struct Enlace {
    int indice;
    const char* caja;
};
const Enlace kEnlaces[] = {{5, "txtccCompra"}, {6, "txtccVenta"}, {14, "txtMo"}, {15, "TxtCf"}};

const CampoTexto* campo_de(const QString& nombre) {
    for (const CampoTexto& c : kTextos)
        if (nombre == QLatin1String(c.nombre)) return &c;
    return nullptr;
}

QComboBox* crear_combo(QWidget* padre, const char* nombre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

bool es_numero(const QString& t) {
    double v = 0;
    return leer_numero_texto(t, &v);
}

void aviso_error(const std::exception& e) {
    const auto* bd = dynamic_cast<const ErrorBD*>(&e);
    mostrar_advertencia(QString(), bd ? bd->mensaje() : QString::fromUtf8(e.what()));
}

QString descripcion_cuenta_segura(const QString& codigo) {
    try {
        return descripcion_cuenta(conexion(), codigo);
    } catch (const std::exception&) {
        return QStringLiteral("NO ESPECIFICADA");
    }
}

}  // namespace

FrmEmp::FrmEmp(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmEmp"));
    setWindowTitle(kTitulo);
    setProperty("Tag", QStringLiteral("Configuración"));
    SSEmp = new QTabWidget(this);
    SSEmp->setObjectName(QStringLiteral("SSEmp"));
    // Each tab with the frame that holds its controls ("" for a tab without one).
    const char* const pestanas[][2] = {{"Empresa", ""},         {"Contable", ""},          {"Administrativo", ""},
                                       {"Avanzado", "Seleccione"}, {"Impresora Fiscal", "Seleccione"},
                                       {"Producción", "Seleccione"}, {"Otros", "Seleccione"},
                                       {"Cotización", "Cotización"}, {"Orden Trabajo", ""}};
    QList<QFormLayout*> formas;
    QList<QGridLayout*> rejillas;
    QList<QVBoxLayout*> capas;
    for (const auto& p : pestanas) {
        auto* w = new QWidget;
        auto* capa = new QVBoxLayout(w);
        auto* f = new QFormLayout;
        auto* g = new QGridLayout;
        QVBoxLayout* interior = capa;
        if (*p[1]) {
            auto* marco = new QGroupBox(QString::fromUtf8(p[1]), w);
            interior = new QVBoxLayout(marco);
            capa->addWidget(marco);
        }
        interior->addLayout(f);
        interior->addLayout(g);
        formas << f;
        rejillas << g;
        capas << capa;
        SSEmp->addTab(w, QString::fromUtf8(p[0]));
    }
    const auto pagina = [&](int i) { return SSEmp->widget(i); };
    // Tab "Administrativo": the frame of the IGTF start date, rate and account.
    auto* marco_igtf = new QGroupBox(QStringLiteral("Impuesto a las Grandes Transacciones Financieras"), pagina(2));
    marco_igtf->setObjectName(QStringLiteral("FraIgtf"));
    auto* forma_igtf = new QFormLayout(marco_igtf);

    // Text boxes, their captions and description labels.
    QHBoxLayout* fila_decimales = nullptr;
    for (const CampoTexto& c : kTextos) {
        auto* t = new QLineEdit(pagina(c.pestana));
        t->setObjectName(QString::fromLatin1(c.nombre));
        cajas_.insert(t->objectName(), t);
        auto* fila = new QHBoxLayout;
        fila->addWidget(t);
        if (QLatin1String(c.nombre) == QLatin1String("txtDecimal")) fila_decimales = fila;
        if (*c.etiqueta) {
            auto* l = new QLabel(pagina(c.pestana));
            l->setObjectName(QString::fromLatin1(c.etiqueta));
            etiquetas_.insert(l->objectName(), l);
            fila->addWidget(l, 1);
        }
        auto* rotulo = new QLabel(QString::fromUtf8(c.titulo), pagina(c.pestana));
        for (const Enlace& e : kEnlaces)
            if (QLatin1String(e.caja) == t->objectName()) {
                rotulo->setObjectName(QStringLiteral("Label1_%1").arg(e.indice));
                rotulo->setCursor(Qt::PointingHandCursor);
                rotulo->installEventFilter(this);
            }
        if (QLatin1String(c.nombre) == QLatin1String("txtccigtf")) {
            Label16 = new QLabel(QStringLiteral("Cta Cble:"), pagina(c.pestana));
            Label16->setObjectName(QStringLiteral("Label16"));
            Label16->setCursor(Qt::PointingHandCursor);
            Label16->installEventFilter(this);
            delete rotulo;
            rotulo = Label16;
        }
        const bool de_igtf = QLatin1String(c.nombre) == QLatin1String("txtpigtf") || QLatin1String(c.nombre) == QLatin1String("txtccigtf");
        (de_igtf ? forma_igtf : formas[c.pestana])->addRow(rotulo, fila);
        if (c.regla == 'c' || c.regla == 'a' || c.regla == 'x') {
            t->installEventFilter(this);
            if (c.al_cambiar) connect(t, &QLineEdit::textChanged, this, [this, t] { describir(t); });
            else al_salir(t, [this, t] { describir(t); });
        }
    }
    txtRif = caja(QStringLiteral("txtRif"));
    txtRazon = caja(QStringLiteral("txtRazon"));
    txtDecimal = caja(QStringLiteral("txtDecimal"));
    txtmfiscal = caja(QStringLiteral("txtmfiscal"));
    txtdcto = caja(QStringLiteral("txtdcto"));
    txtpigtf = caja(QStringLiteral("txtpigtf"));
    limitar_digitos({{txtmfiscal, QStringLiteral("Monto Fiscal")},
                     {txtdcto, QStringLiteral("% Dcto en Ventas")},
                     {txtpigtf, QStringLiteral("% IGTF")}});
    txtccVenta = caja(QStringLiteral("txtccVenta"));
    txtccCompra = caja(QStringLiteral("txtccCompra"));
    txtMo = caja(QStringLiteral("txtMo"));
    TxtCf = caja(QStringLiteral("TxtCf"));
    txtpigtf->setText(QStringLiteral("0"));
    txtmfiscal->setText(QStringLiteral("1"));

    // Tab "Empresa": the logo.
    pLogo = new QLabel(pagina(0));
    pLogo->setObjectName(QStringLiteral("pLogo"));
    pLogo->setMinimumSize(120, 80);
    cmdLogo = crear_boton(pagina(0), QStringLiteral("cmdLogo"), QStringLiteral("Logo"));
    formas[0]->addRow(pLogo, cmdLogo);
    // Tab "Administrativo": currency and IGTF date.
    cmbMoneda = crear_combo(pagina(2), "cmbMoneda");
    formas[2]->addRow(QStringLiteral("Moneda:"), cmbMoneda);
    DtpFechaIGTF = new CajaFecha(pagina(2));
    DtpFechaIGTF->setObjectName(QStringLiteral("DtpFechaIGTF"));
    DtpFechaIGTF->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    preparar_fecha_opcional(DtpFechaIGTF, kSinFecha);
    DtpFechaIGTF->setCalendarPopup(true);
    forma_igtf->insertRow(0, DtpFechaIGTF);
    capas[2]->addWidget(marco_igtf);
    // Tab "Impresora Fiscal".
    cmbImpresora = crear_combo(pagina(4), "cmbImpresora");
    cmbImpresora->addItems({QStringLiteral("(Ninguno)"), QStringLiteral("1 ->HKA 112"), QStringLiteral("2 ->Bixolon SRP-350"),
                            QStringLiteral("3 ->HKA 80"), QStringLiteral("4 ->Epson LX 300+ii")});
    formas[4]->addRow(QStringLiteral("Impresora Fiscal:"), cmbImpresora);
    txtRuta = new QLineEdit(pagina(4));
    txtRuta->setObjectName(QStringLiteral("txtRuta"));
    cmddir = crear_boton(pagina(4), QStringLiteral("cmddir"), QStringLiteral("..."));
    auto* ruta = new QHBoxLayout;
    ruta->addWidget(txtRuta);
    ruta->addWidget(cmddir);
    formas[4]->addRow(QStringLiteral("Carpeta Fiscal:"), ruta);
    cmbAlmacen = crear_combo(pagina(4), "cmbAlmacen");
    formas[4]->addRow(QStringLiteral("Almacén  Único:"), cmbAlmacen);
    // Tab "Otros" and "Orden Trabajo".
    cmbCaja = crear_combo(pagina(6), "cmbCaja");
    cmbAnt = crear_combo(pagina(6), "cmbAnt");
    cmbAlmMtto = crear_combo(pagina(6), "cmbAlmMtto");
    formas[6]->addRow(QStringLiteral("Caja Principal:"), cmbCaja);
    formas[6]->addRow(QStringLiteral("Caja Anticipo:"), cmbAnt);
    formas[6]->addRow(QStringLiteral("Almacén Mtto:"), cmbAlmMtto);
    cmbAlmOt = crear_combo(pagina(8), "cmbAlmOt");
    cmbCajaOT = crear_combo(pagina(8), "cmbCajaOT");
    formas[8]->addRow(QStringLiteral("Almacén  OT:"), cmbAlmOt);
    formas[8]->addRow(QStringLiteral("Caja OT:"), cmbCajaOT);

    // Check boxes, two columns per tab (three for a tab of many, which would not fit a laptop's
    // screen; there a long caption takes two of them, beginning a row when only one is left).
    QHash<int, int> cuenta, total;
    for (const Casilla& c : kCasillas) ++total[c.pestana];
    for (const Casilla& c : kCasillas) {
        auto* k = new QCheckBox(QString::fromUtf8(c.titulo), pagina(c.pestana));
        k->setObjectName(QString::fromLatin1(c.nombre));
        // A user's click ticks or clears the box; only a stored 2 greys it (the load turns the
        // third state on for that box alone, and the first click turns it off again).
        connect(k, &QCheckBox::clicked, k, [k] { k->setTristate(false); });
        casillas_.insert(k->objectName(), k);
        if (k->objectName() == QLatin1String("chkTf") && fila_decimales) {
            // the small box without a caption right of the decimals
            fila_decimales->addWidget(k);
            continue;
        }
        const int columnas = total[c.pestana] > 24 ? 3 : 2;
        int& n = cuenta[c.pestana];
        if (columnas == 3 && QString::fromUtf8(c.titulo).size() > 45) {
            if (n % columnas == columnas - 1) ++n;
            rejillas[c.pestana]->addWidget(k, n / columnas, n % columnas, 1, 2);
            n += 2;
        } else {
            rejillas[c.pestana]->addWidget(k, n / columnas, n % columnas);
            ++n;
        }
    }
    chkCProd = casilla(QStringLiteral("chkCProd"));
    ChkFifo = casilla(QStringLiteral("ChkFifo"));
    // The box right of the decimals has no caption: its tool tip says what it does.
    casilla(QStringLiteral("chkTf"))->setToolTip(QStringLiteral("Mostrar los montos con los decimales de la empresa"));

    for (QVBoxLayout* capa : capas) capa->addStretch();

    cmdActualiizar = crear_boton(this, QStringLiteral("cmdActualiizar"), QStringLiteral("Actualizar"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(SSEmp);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdActualiizar);
    capa->addLayout(b);

    connect(cmdActualiizar, &QPushButton::clicked, this, [this] {
        if (guardar()) accept();
    });
    connect(cmdLogo, &QPushButton::clicked, this, &FrmEmp::elegir_logo);
    connect(cmddir, &QPushButton::clicked, this, &FrmEmp::elegir_carpeta_fiscal);
    // The cost-method pair excludes each other whenever a box becomes checked.
    connect(chkCProd, &QCheckBox::stateChanged, this, [this](int e) {
        if (e == Qt::Checked) ChkFifo->setCheckState(Qt::Unchecked);
    });
    connect(ChkFifo, &QCheckBox::stateChanged, this, [this](int e) {
        if (e == Qt::Checked) chkCProd->setCheckState(Qt::Unchecked);
    });

    cargar();
}

void FrmEmp::fijar_fecha_igtf(const QVariant& fecha) {
    const QDate d = fecha.isNull() ? QDate() : a_fecha(fecha);
    DtpFechaIGTF->setDate(d.isValid() ? d : kSinFecha);
}

void FrmEmp::cargar() {
    Conexion& c = conexion();
    aplicar_estilo_formulario(this);
    asignar_imagen_boton(cmdActualiizar, 2);
    SSEmp->setCurrentIndex(0);
    cmbImpresora->setCurrentIndex(0);
    ruta_logo.clear();
    cerrar_recordsets_formulario();
    fijar_fecha_igtf(QVariant());
    txtRuta->setText(leer_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegFis"), QStringLiteral("RutaFiscal")).toString());
    llenar_combo_monedas_empresa(cmbMoneda);
    cargar_cajas();
    for (QComboBox* a : {cmbAlmacen, cmbAlmMtto, cmbAlmOt}) llenar_combo_almacenes(a, QStringLiteral("(Seleccione)"), 0);
    registrar_auditoria(QStringLiteral("Entró ") + kTitulo, this);

    // The row; every step that fails is skipped without a message.
    Recordset rs;
    try {
        rs.abrir(c, QStringLiteral("SELECT * FROM empresa"));
    } catch (const std::exception&) {
        return;
    }
    if (rs.eof()) return;
    const auto valor = [&](const char* col) -> QVariant {
        try {
            return rs.campo(QString::fromLatin1(col));
        } catch (const std::exception&) {
            return {};
        }
    };
    for (const CampoTexto& k : kTextos) {
        QLineEdit* t = caja(QString::fromLatin1(k.nombre));
        const QVariant v = valor(k.columna);
        if (k.regla == 'n') continue;
        if (k.regla == 'v' || !v.isNull()) t->setText(a_texto(v));
        if (k.regla == 'c') etiqueta(QString::fromLatin1(k.etiqueta))->setText(descripcion_cuenta_segura(t->text()));
    }
    if (!valor("decimales").isNull()) txtDecimal->setText(a_texto(valor("decimales")));
    if (!valor("porc_igtf").isNull()) txtpigtf->setText(a_texto(valor("porc_igtf")));
    const QVariant mf = valor("monto_fiscal");
    txtmfiscal->setText(!mf.isNull() && es_numero(a_texto(mf)) ? a_texto(mf) : QStringLiteral("1"));
    if (!valor("vta_dcto").isNull()) txtdcto->setText(formatear_numero(a_doble(valor("vta_dcto")), empresa().formato_numero));
    const int mon = actualizarCombo(a_entero(valor("id_mon")));
    if (mon >= 0) cmbMoneda->setCurrentIndex(mon);
    fijar_fecha_igtf(valor("figtf"));
    traspaso().valor_seleccionado = valor("igtf_cc");
    const QVariant imp = valor("impresora");
    if (!imp.isNull() && a_entero(imp) >= 0 && a_entero(imp) <= 4) cmbImpresora->setCurrentIndex(a_entero(imp));
    const auto poner_caja = [](QComboBox* cb, const QVariant& v) {
        const QString t = a_texto(v);
        cb->setCurrentIndex(t.isEmpty() ? 0 : cb->findText(t));
    };
    poner_caja(cmbCaja, valor("caja"));
    poner_caja(cmbAnt, valor("caja_ant"));
    poner_caja(cmbCajaOT, valor("caja_ot"));
    const auto poner_almacen = [&](QComboBox* cb, const QVariant& v) {
        if (v.isNull()) return;
        QString d;
        try {
            d = buscar_descripcion_almacen(a_entero(v));
        } catch (const std::exception&) {
        }
        const int i = d.isEmpty() ? -1 : cb->findText(d);
        if (i > 0) cb->setCurrentIndex(i);
    };
    poner_almacen(cmbAlmacen, valor("almacen"));
    poner_almacen(cmbAlmMtto, valor("alm_mtto"));
    poner_almacen(cmbAlmOt, valor("alm_ot"));
    for (const Casilla& k : kCasillas) {
        QCheckBox* x = casilla(QString::fromLatin1(k.nombre));
        const QVariant v = valor(k.columna);
        if (v.isNull()) {
            x->setCheckState(Qt::Unchecked);
            continue;
        }
        const int n = a_entero(v);
        int r = 0;
        if (k.regla == 'N') r = n != 0 ? 1 : 0;
        else if (k.regla == 'A') r = std::abs(n);
        else r = n * sesion().dialecto_verdadero;
        x->setCheckState(r == 1 ? Qt::Checked : r == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    ruta_logo = a_texto(valor("logo"));
    mostrar_logo_empresa_en_imagen(pLogo, QStringLiteral("Logo"));
}

void FrmEmp::cargar_cajas() {
    QStringList codigos;
    try {
        codigos = codigos_cajas(conexion());
    } catch (const std::exception&) {
    }
    for (QComboBox* cb : {cmbCaja, cmbAnt, cmbCajaOT}) {
        cb->clear();
        cb->addItem(QStringLiteral("(Seleccione)"));
        cb->addItems(codigos);
        cb->setCurrentIndex(-1);
    }
}

int FrmEmp::actualizarCombo(int id) const {
    if (id <= 0) return id;
    for (int i = 1; i < cmbMoneda->count(); ++i)
        if (cmbMoneda->itemData(i).toInt() == id) return i;
    return -1;
}

bool FrmEmp::guardar() {
    Conexion& c = conexion();
    // 2. Rights of the form's own menu code (not of the last code tested).
    if (!permiso_escritura(kMenu, 2)) {
        mostrar_advertencia(kSinPermisoAccionConfig);
        return false;
    }
    // 3. Decimals.
    double decimales = 0;
    if (!leer_numero_texto(txtDecimal->text(), &decimales)) {
        mostrar_advertencia(QString(), QStringLiteral("No coinciden los tipos: \"Decimales\" no es un número"));
        return false;
    }
    empresa().empresa_decimales = decimales;
    // 4. Fiscal amount.
    if (!es_numero(txtmfiscal->text())) txtmfiscal->setText(QStringLiteral("1"));
    // 5. The fiscal spool folder.
    guardar_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegFis"), QStringLiteral("RutaFiscal"), txtRuta->text().trimmed());
    empresa().ruta_fiscal = leer_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RegFis"), QStringLiteral("RutaFiscal"),
                                        carpeta_datos())
                                .toString();
    // 6. Cash boxes.
    if (cmbAnt->currentIndex() >= 1 && cmbCaja->currentIndex() >= 1 && cmbAnt->currentText() == cmbCaja->currentText()) {
        mostrar_advertencia(QStringLiteral("Caja Anticipo y la Caja Principal no pueden ser iguales!!!"));
        return false;
    }
    // 7.
    if (empresa().ruta_fiscal.trimmed().isEmpty()) empresa().ruta_fiscal = carpeta_datos();
    // 8. The picture is stored at once: it stays stored when a later step stops the save. A file
    // that cannot be read stores nothing.
    if (!ruta_logo.isEmpty()) guardar_foto_registro(ruta_logo, QStringLiteral("empresa"), QStringLiteral("1 = 1"), {});
    // 9. Sales discount.
    if (!es_numero(txtdcto->text())) txtdcto->setText(QStringLiteral("0"));
    double igtf = 0, dcto = 0;
    if (!leer_numero_texto(txtpigtf->text(), &igtf)) {
        mostrar_advertencia(QString(), QStringLiteral("No coinciden los tipos: \"%\" del IGTF no es un número"));
        return false;
    }
    leer_numero_texto(txtdcto->text(), &dcto);

    // 10-13. The row.
    QVariantMap v;
    for (const CampoTexto& k : kTextos) {
        if (k.regla == 'n') continue;
        const QString t = caja(QString::fromLatin1(k.nombre))->text();
        v.insert(QString::fromLatin1(k.columna), k.recortar ? t.trimmed() : t);
    }
    v.insert(QStringLiteral("decimales"), decimales);
    v.insert(QStringLiteral("vta_dcto"), dcto);
    v.insert(QStringLiteral("porc_igtf"), igtf);
    v.insert(QStringLiteral("monto_fiscal"), static_cast<int>(std::lround(a_numero(txtmfiscal->text()))));
    v.insert(QStringLiteral("logo"), ruta_logo);
    const QVariant foto = foto_logo(ruta_logo);
    if (foto.isValid()) v.insert(QStringLiteral("foto"), foto);
    v.insert(QStringLiteral("impresora"), std::max(0, cmbImpresora->currentIndex()));
    const auto almacen = [](QComboBox* cb) { return cb->currentIndex() >= 1 ? cb->currentData().toInt() : 0; };
    v.insert(QStringLiteral("almacen"), almacen(cmbAlmacen));
    v.insert(QStringLiteral("alm_mtto"), almacen(cmbAlmMtto));
    v.insert(QStringLiteral("alm_ot"), almacen(cmbAlmOt));
    v.insert(QStringLiteral("id_mon"), cmbMoneda->currentIndex() >= 0 ? cmbMoneda->currentData().toInt() : 0);
    const auto caja_texto = [](QComboBox* cb) { return cb->currentIndex() >= 1 ? cb->currentText() : QStringLiteral(""); };
    v.insert(QStringLiteral("caja"), caja_texto(cmbCaja));
    v.insert(QStringLiteral("caja_ant"), caja_texto(cmbAnt));
    v.insert(QStringLiteral("caja_ot"), caja_texto(cmbCajaOT));
    // The IGTF start date is stored from its picker (no date: Null).
    v.insert(QStringLiteral("figtf"), DtpFechaIGTF->date() == kSinFecha ? QVariant() : QVariant(DtpFechaIGTF->date()));
    for (const Casilla& k : kCasillas)
        v.insert(QString::fromLatin1(k.columna),
                 casilla(QString::fromLatin1(k.nombre))->checkState() == Qt::Checked ? int(sesion().dialecto_verdadero) : 0);
    try {
        guardar_registro_empresa(c, v);
    } catch (const std::exception& e) {
        aviso_error(e);
        return false;
    }
    // 14-17.
    registrar_auditoria(QStringLiteral("Modificó ") + windowTitle() + txtRif->text() + QLatin1Char(' ') + txtRazon->text(), this);
    mostrar_informacion(QStringLiteral("Proceso Completado"));
    cargar_configuracion_empresa(c, empresa());
    empresa().mm_activo = leer_opcion_empresa(QStringLiteral("multimoneda")) ? sesion().dialecto_verdadero : 0;
    // 18. The home page's company lines.
    if (QWidget* p = formulario_si_cargado(QStringLiteral("FrmPrincipal"))) {
        if (auto* l = p->findChild<QLabel*>(QStringLiteral("lblEmpresa"))) {
            l->setText(empresa().empresa_rif + QLatin1Char(' ') + empresa().empresa_razon_social);
            l->adjustSize();
        }
        if (auto* l = p->findChild<QLabel*>(QStringLiteral("lblDireccion"))) {
            l->setText(empresa().empresa_dir_fiscal);
            l->adjustSize();
        }
        p->update();
    }
    return true;
}

void FrmEmp::elegir_logo() {
    const QString archivo = ui().abrir_archivo(
        QString(), carpeta_datos(), QStringLiteral("(*.bmp;*.ico,*.jpeg,*.gif,*.jpg) (*.bmp *.ico *.jpeg *.gif *.jpg)"));
    ruta_logo = archivo;
    const QPixmap p(archivo);
    if (!p.isNull()) pLogo->setPixmap(p.scaled(pLogo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void FrmEmp::elegir_carpeta_fiscal() {
    // The program's folder dialog: it leaves the chosen folder in ruta_archivo, or empty text.
    traspaso().ruta_archivo = txtRuta->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmDirectorio"));
    if (!traspaso().ruta_archivo.isEmpty()) txtRuta->setText(traspaso().ruta_archivo);
}

void FrmEmp::Label1_Click(int indice) {
    try {
        if (indice == 5 || indice == 6) {
            QLineEdit* t = indice == 5 ? txtccCompra : txtccVenta;
            if (t->text().isEmpty()) return;
            if (!preguntar(QStringLiteral("¿Confirma asignar la cuenta a los movimientos de bancos?"))) return;
            asignar_cuenta_movimientos_bancos(conexion(), indice == 5, t->text());
            ui().mensaje(TipoMensaje::Sencillo, QCoreApplication::applicationName(), QStringLiteral("Proceso completado con Éxito!!"));
        } else if (indice == 14 || indice == 15) {
            QLineEdit* t = indice == 14 ? txtMo : TxtCf;
            if (t->text().trimmed().isEmpty()) {
                mostrar_advertencia(indice == 14 ? QStringLiteral("Debe especificar la cuenta contable de mano de obra")
                                                 : QStringLiteral("Debe especificar la cuenta contable de Carga Fabril"));
                return;
            }
            traspaso().texto_pasado = t->text();  // the principal account handed to FrmCtaProd
            if (formulario_registrado(QStringLiteral("FrmCtaProd")))
                mostrar_formulario_modal(formulario(QStringLiteral("FrmCtaProd")));
        }
    } catch (const std::exception& e) {
        aviso_error(e);
    }
}

void FrmEmp::Label16_Click() {
    try {
        const QString antes = a_texto(traspaso().valor_seleccionado);
        traspaso().lista_seleccion_modo = 0;
        // The pick list of the masters, opened by its registered name.
        if (!mostrar_formulario_por_nombre(QStringLiteral("FrmvMaq"))) return;
        const QVariant ahora_v = traspaso().valor_seleccionado;
        if (ahora_v.isNull() || a_texto(ahora_v) != antes) {
            if (preguntar(QStringLiteral("¿Confirma actualizar el centro de costo?")))
                actualizar_centro_costo_igtf(conexion(), ahora_v.isNull() ? QVariant() : QVariant(a_entero(ahora_v)));
        }
    } catch (const std::exception& e) {
        aviso_error(e);
    }
}

void FrmEmp::buscar_codigo(QLineEdit* campo) {
    const CampoTexto* k = campo_de(campo->objectName());
    if (!k) return;
    const bool articulo = k->regla == 'a';
    campo->setText(buscar_en_catalogo(articulo ? 1 : 0, campo->text()));
    const QString siguiente = QString::fromLatin1(k->siguiente);
    describir(campo);
    if (siguiente == QLatin1String("*")) cmdActualiizar->setFocus();
    else if (QLineEdit* s = caja(siguiente)) s->setFocus();
}

void FrmEmp::describir(QLineEdit* campo) {
    const CampoTexto* k = campo_de(campo->objectName());
    if (!k || !*k->etiqueta) return;
    QLabel* l = etiqueta(QString::fromLatin1(k->etiqueta));
    try {
        if (k->regla == 'c') {
            if (!campo->text().isEmpty()) l->setText(descripcion_cuenta(conexion(), campo->text()));
        } else if (k->regla == 'a') {
            cerrar_recordsets_formulario();
            if (campo->text().trimmed().isEmpty()) return;
            const QString d = descripcion_articulo(conexion(), campo->text());
            if (!d.isEmpty()) l->setText(d);
        }
    } catch (const std::exception& e) {
        aviso_error(e);
    }
}

bool FrmEmp::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonRelease) {
        if (objeto == Label16) {
            Label16_Click();
            return true;
        }
        const QString n = objeto->objectName();
        if (n.startsWith(QLatin1String("Label1_"))) {
            Label1_Click(n.mid(7).toInt());
            return true;
        }
    }
    if (auto* campo = qobject_cast<QLineEdit*>(objeto)) {
        if (evento->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(evento);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                buscar_codigo(campo);
                return true;
            }
        } else if (evento->type() == QEvent::KeyRelease) {
            const auto* k = static_cast<QKeyEvent*>(evento);
            const CampoTexto* c = campo_de(campo->objectName());
            if (k->key() == Qt::Key_F4) {
                buscar_codigo(campo);
                return true;
            }
            if (k->key() == Qt::Key_F5 && c && c->regla == 'a') {
                contexto_menu().refrescar_al_volver = false;
                if (formulario_registrado(QStringLiteral("FrmArt"))) mostrar_formulario_modal(formulario(QStringLiteral("FrmArt")));
                return true;
            }
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmEmp::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace morvel
