#include "sales/precios/frm_act_costo.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_compras.h"
#include "core/ui/caja_numero.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "sales/precios/ajuste_precios.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kAplicacion = QStringLiteral("Corvina");
const QString kSeccion = QStringLiteral("ActCto");

bool opcion(const char* clave) {
    return leer_ajuste(kAplicacion, kSeccion, QLatin1String(clave), QStringLiteral("0")).toString() == QLatin1String("1");
}

void guardar_opcion(const char* clave, bool v) {
    guardar_ajuste(kAplicacion, kSeccion, QLatin1String(clave), v ? QStringLiteral("1") : QStringLiteral("0"));
}

QString formula_precio(int fila) { return QStringLiteral("A%1*(1+(B%1)/100)").arg(fila); }

}  // namespace

// ---------------------------------------------------------------- FrmActCosto
FrmActCosto::FrmActCosto(QWidget* padre) : QDialog(padre), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmActCosto"));
    setWindowTitle(QStringLiteral("Actualizar precio de venta"));
    Hoja& h = *hoja_;
    h.set_columnas(3);
    h.set_filas(12);
    h.set_ancho_columna(1, 13.58);
    h.set_ancho_columna(2, 14);
    h.set_ancho_columna(3, 17.87);
    const QColor azul(141, 179, 226);
    const struct {
        int col, fila;
        const char* t;
    } textos[] = {{1, 1, "Código"},         {1, 2, "Descripción"},   {2, 3, "Administrativo"}, {3, 3, "Ganancia"},
                  {1, 4, "Nuevo (%)"},      {1, 5, "Costo "},        {1, 6, "Monto Base"},     {2, 6, "IVA"},
                  {3, 6, "Precio Venta"},   {2, 8, "Administrativo"}, {3, 8, "Ganancia"},      {1, 9, "Anterior (%)"},
                  {1, 10, "Costo "},        {1, 11, "Monto Base"},   {2, 11, "IVA"},           {3, 11, "Precio Venta"}};
    // Only the two new percentages of row 4 are typed into; every other cell is the form's own.
    for (int f = 1; f <= 12; ++f)
        for (int c = 1; c <= 3; ++c) h.set_bloqueada(c, f, !(f == 4 && c >= 2));
    for (const auto& t : textos) {
        h.escribir_texto(t.col, t.fila, QString::fromUtf8(t.t));
        if ((t.fila >= 4 && t.fila <= 6) || (t.fila >= 9 && t.fila <= 11))
            h.modificar_estilo(t.col, t.fila, [&](EstiloCelda& e) { e.color_fondo = azul; });
    }
    for (int f : {4, 5, 7, 9, 10, 12})
        for (int c = 1; c <= 3; ++c) h.set_formato(c, f, QStringLiteral("#,##0.00"));
    for (int f : {4, 9})
        for (int c = 2; c <= 3; ++c) h.modificar_estilo(c, f, [](EstiloCelda& e) { e.color_fondo = QColor(Qt::yellow); });
    fpCosto = new VistaHoja(h, this);
    fpCosto->setObjectName(QStringLiteral("fpCosto"));
    fpCosto->installEventFilter(this);
    txtFactor = new QLineEdit(QStringLiteral("0"), this);
    txtFactor->setObjectName(QStringLiteral("txtFactor"));
    limitar_digitos(txtFactor, QStringLiteral("Factor"));
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    ChkInv = new QCheckBox(QStringLiteral("Montos Inversos"), marco);
    ChkInv->setObjectName(QStringLiteral("ChkInv"));
    ChkBase = new QCheckBox(QStringLiteral("Redondear Monto Base"), marco);
    ChkBase->setObjectName(QStringLiteral("ChkBase"));
    ChkPrecio = new QCheckBox(QStringLiteral("Redondear Precio Venta"), marco);
    ChkPrecio->setObjectName(QStringLiteral("ChkPrecio"));
    auto* cm = new QVBoxLayout(marco);
    cm->addWidget(ChkInv);
    cm->addWidget(ChkBase);
    cm->addWidget(ChkPrecio);
    cmdAdd = new QPushButton(QStringLiteral("Actualizar"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->setToolTip(QStringLiteral("Actualiza el Movimiento Seleccionado"));
    CmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    CmdSalir->setObjectName(QStringLiteral("CmdSalir"));
    CmdSalir->setToolTip(QStringLiteral("Anula el Movimiento de Ingreso/Egreso "));
    // Enter belongs to the sheet (it works the base out again): no button of the dialog takes it.
    for (QPushButton* boton : {cmdAdd, CmdSalir}) {
        boton->setAutoDefault(false);
        boton->setDefault(false);
    }
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(fpCosto);
    auto* fila = new QHBoxLayout;
    fila->addWidget(txtFactor);
    fila->addWidget(marco);
    capa->addLayout(fila);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdAdd);
    b->addWidget(CmdSalir);
    capa->addLayout(b);
    aplicar_estilo_formulario(this);
    ChkBase->setChecked(opcion("mb"));
    ChkPrecio->setChecked(opcion("pv"));
    ChkInv->setChecked(opcion("inv"));
    connect(ChkBase, &QCheckBox::toggled, this, [this](bool v) {
        if (v) ChkPrecio->setChecked(false);
        redondear_montos();
    });
    connect(ChkPrecio, &QCheckBox::toggled, this, [this](bool v) {
        if (v) ChkBase->setChecked(false);
        redondear_montos();
    });
    connect(ChkInv, &QCheckBox::toggled, this, [this](bool v) {
        guardar_opcion("inv", v);
        redondear_montos();
    });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmActCosto::actualizar);
    connect(CmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    cargar_costos_articulo();
}

FrmActCosto::~FrmActCosto() = default;

void FrmActCosto::cargar_costos_articulo() {
    Hoja& h = *hoja_;
    ArticuloCosto a;
    try {
        existe_ = leer_articulo_costo(conexion(), traspaso().articulo_codigo, a);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        existe_ = false;
    }
    if (existe_) {
        const double costo = traspaso().costo_renglon;
        h.escribir_texto(2, 1, a.codigo);
        h.escribir_texto(2, 2, a.descripcion);
        h.escribir_numero(2, 4, a.administrativo);
        h.escribir_numero(3, 4, a.comision);
        h.escribir_numero(2, 5, costo);
        h.escribir_numero(2, 10, a.ult_costo);
        h.escribir_numero(2, 9, a.administrativo);
        h.escribir_numero(3, 9, a.comision);
        h.escribir_numero(1, 12, a.precio);
        h.escribir_numero(1, 7, (a.administrativo / 100 + 1) * costo * (a.comision / 100 + 1));
        const double iva = porcentaje_iva_vigente(a.tipoiva, hoy());
        h.escribir_numero(2, 7, iva);
        h.escribir_numero(2, 12, iva);
        txtFactor->setText(numero_editable(a.factor));
        h.escribir_formula(3, 7, formula_precio(7));
        h.escribir_formula(3, 12, formula_precio(12));
    }
    redondear_montos();
    fpCosto->aplicar_estructura();
}

void FrmActCosto::redondear_montos() {
    Hoja& h = *hoja_;
    h.escribir_numero(1, 7, redondear_monto_base(h.numero(1, 7), h.numero(2, 7), ChkBase->isChecked(), ChkPrecio->isChecked()));
}

void FrmActCosto::calcular() {
    Hoja& h = *hoja_;
    double base = 0;
    if (!monto_base_desde_costo(traspaso().costo_renglon, h.numero(2, 4), h.numero(3, 4), ChkInv->isChecked(), base)) {
        mostrar_advertencia(QStringLiteral("Con montos inversos la ganancia debe ser menor a 100%"));
        return;
    }
    h.escribir_numero(1, 7, base);
    redondear_montos();
}

void FrmActCosto::actualizar() {
    Hoja& h = *hoja_;
    // a code that is no article: the question shows the empty sheet, no row is updated and the
    // line gets 0 back
    const double ganancia = h.numero(3, 4), administrativo = h.numero(2, 4);
    double factor = 0;
    if (!leer_numero_regional(txtFactor->text(), factor)) factor = 0;
    const QString m = empresa().formato_numero;
    const QString pregunta = QStringLiteral("¿Confirma actualizar el producto \n") + h.texto(2, 1) + u' ' + h.texto(2, 2) + u'\n' +
                             QStringLiteral("Monto Base ") + formatear_numero(h.numero(1, 7), m) + u'\n' + QStringLiteral("Iva (%) ") +
                             formatear_numero(h.numero(2, 7), m) + u'\n' + QStringLiteral("Factor ") + txtFactor->text() + u'\n' +
                             QStringLiteral("Precio Venta ") + formatear_numero(h.numero(3, 7), m) + QStringLiteral("?\n");
    if (!preguntar(pregunta)) return;
    try {
        actualizar_precio_costo(conexion(), traspaso().articulo_codigo, h.numero(1, 7), ganancia, administrativo, factor);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    // The purchase line takes the new sale price and the new profit percentage.
    traspaso_compras().precio_venta_renglon = h.numero(1, 7);
    traspaso_compras().costo_renglon2 = ganancia;
    guardar_opcion("mb", ChkBase->isChecked());
    guardar_opcion("pv", ChkPrecio->isChecked());
    accept();
}

bool FrmActCosto::eventFilter(QObject* o, QEvent* e) {
    if (o == fpCosto && e->type() == QEvent::KeyRelease) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) calcular();
    }
    return QDialog::eventFilter(o, e);
}

// ---------------------------------------------------------------- FrmAPG
FrmAPG::FrmAPG(QWidget* padre)
    : MarcoReporte(
          [] {
              VarianteReporte v;
              v.nombre = QStringLiteral("FrmAPG");
              v.titulo = QStringLiteral("Ajuste de Precios");
              v.modulo = QStringLiteral("Inventario");
              v.teclas = false;
              v.fechas = true;
              v.una_fecha = true;
              v.etiqueta_desde = QStringLiteral("Último Costo al:");
              v.bloquear = false;
              v.etiqueta_empresa = false;
              v.foco_en_hoja = false;
              return v;
          }(),
          [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    txtComision = new QLineEdit(QStringLiteral("0,00"), this);
    txtComision->setObjectName(QStringLiteral("txtComision"));
    txtAdmin = new QLineEdit(QStringLiteral("0,00"), this);
    txtAdmin->setObjectName(QStringLiteral("txtAdmin"));
    ChkAct = new QCheckBox(QStringLiteral("Actualizar precios al momento de facturar"), this);
    ChkAct->setObjectName(QStringLiteral("ChkAct"));
    agregar_filtro(QStringLiteral("% Ganancia:"), txtComision);
    agregar_filtro(QStringLiteral("% Administrativo:"), txtAdmin);
    // the company's porc_ganancia and porc_adm hold 8 whole digits
    limitar_digitos({{txtComision, QStringLiteral("% Ganancia"), 8}, {txtAdmin, QStringLiteral("% Administrativo"), 8}});
    agregar_filtro(QString(), ChkAct);
    terminar_carga();
    DTPDesde->setObjectName(QStringLiteral("DTPFecha"));  // "Último Costo al:"
    DTPDesde->setDate(hoy());
    dimensionar_hoja_reporte(hoja(), 0, 9);
    try {
        Recordset rs;
        rs.abrir(conexion(), QStringLiteral("SELECT porc_adm, porc_ganancia, pro_apv FROM empresa"));
        if (!rs.eof()) {
            const QString m = empresa().formato_numero;
            txtAdmin->setText(formatear_numero(rs.doble(QStringLiteral("porc_adm")), m));
            txtComision->setText(formatear_numero(rs.doble(QStringLiteral("porc_ganancia")), m));
            ChkAct->setChecked(rs.entero(QStringLiteral("pro_apv")) == -1);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmAPG::llenar(Hoja& h) {
    dimensionar_hoja_reporte(h, 0, 9);
    h.set_titulos_columnas({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Existencia"),
                            QStringLiteral("Ult Costo"), QStringLiteral("Ult. Precio Venta"), QStringLiteral("Precio Nuevo"),
                            QStringLiteral("Total Inventario"), QStringLiteral("Total Ventas"), QStringLiteral("Ganancia")});
    const double anchos[] = {10.75, 31.5, 12, 12, 12, 12, 12, 11.83, 11.83};
    for (int c = 1; c <= 9; ++c) h.set_ancho_columna(c, anchos[c - 1]);
    double adm = 0, gan = 0;
    if (!leer_numero_regional(txtAdmin->text(), adm)) throw ErrorBD(QStringLiteral("El % Administrativo no es un número"));
    if (!leer_numero_regional(txtComision->text(), gan)) throw ErrorBD(QStringLiteral("El % de Ganancia no es un número"));
    // each row written as it is worked out: a failure part way leaves the rows written
    listar_costos_precios(conexion(), DTPDesde->date(), adm, gan, [&](const FilaCostoPrecio& a) {
        agregar_fila_hoja(h);
        const int f = h.filas();
        escribir_celda_texto(h, 1, f, a.codigo, false, 9, true, false, false, false);
        escribir_celda_texto(h, 2, f, a.descripcion, false, 9, true, false, false, false);
        const double valores[] = {a.existencia,
                                  a.costo,
                                  a.ultimo_precio,
                                  a.precio_nuevo,
                                  a.existencia * a.costo,
                                  a.existencia * a.precio_nuevo,
                                  a.existencia * a.precio_nuevo - a.existencia * a.costo};
        for (int i = 0; i < 7; ++i) escribir_celda_numero(h, 3 + i, f, valores[i], false, 9, i != 3, false);
        if (a.ultimo_precio > a.precio_nuevo)
            h.modificar_estilo(Rango{1, f, 9, f}, [](EstiloCelda& e) { e.color_fondo = QColor(227, 227, 227); });
        return avanzar();
    });
}

void FrmAPG::Guardar() {
    double adm = 0, gan = 0;
    if (!leer_numero_regional(txtAdmin->text(), adm)) {
        adm = 0;
        txtAdmin->setText(formatear_numero(0, empresa().formato_numero));
    }
    if (!leer_numero_regional(txtComision->text(), gan) || gan == 0) {
        mostrar_advertencia(QStringLiteral("No ha especificado el % de Ganancia"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma actualizar la información suministrada?"))) return;
    const Hoja& h = hoja();
    std::vector<std::pair<QString, double>> precios;
    for (int f = 1; f <= h.filas(); ++f)
        if (!h.texto(1, f).isEmpty()) precios.emplace_back(h.texto(1, f), h.numero(6, f));
    try {
        guardar_precios_costo(conexion(), adm, gan, ChkAct->isChecked(), precios);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!!"));
}

}  // namespace morvel
