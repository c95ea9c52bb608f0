#include "sales/frm_rep_pne.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_numero.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "inventory/almacenes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace morvel {

namespace {

VarianteReporte variante_pne() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepPNE");
    v.titulo = QStringLiteral("Nota de entregas Pendientes");
    v.modulo = QStringLiteral("Ventas");
    v.teclas = false;
    v.fechas = true;
    v.etiqueta_hasta = QStringLiteral("Al:");
    v.nombres = {QStringLiteral("DtpDesde"), QStringLiteral("DtpHasta"), QStringLiteral("Label1")};
    v.caja_cliente = true;
    v.cliente_al_salir = false;
    v.caja_articulo = true;
    v.etiqueta_articulo = QStringLiteral("Artículos:");
    v.auditoria_entrada = true;
    v.bloquear = false;
    v.filas_iniciales = 0;
    v.columnas_iniciales = 9;
    // the consignment documents report says what failed in the critical box, the others in the
    // warning box
    v.caja_error = [](const MarcoReporte& m) {
        const auto* f = qobject_cast<const FrmRepPNE*>(&m);
        return f && f->cmbGrupo->currentIndex() <= 0 ? TipoMensaje::Critico : TipoMensaje::Advertencia;
    };
    return v;
}

VarianteReporte variante_vc() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmReporteVC");
    v.titulo = QStringLiteral("Reporte Vendedores");
    v.modulo = QStringLiteral("Ventas");
    v.teclas = false;
    v.fechas = true;
    v.etiqueta_hasta = QStringLiteral("Al:");
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.nombres.desde = QStringLiteral("DtpDesde");
    v.nombres.hasta = QStringLiteral("DtpHasta");
    v.auditoria_entrada = true;
    v.caja_error = [](const MarcoReporte&) { return TipoMensaje::Sencillo; };
    v.bloquear = false;
    v.filas_iniciales = 0;
    v.columnas_iniciales = 10;
    return v;
}

QString sql_vendedores() {
    const Sesion& s = sesion();
    return QStringLiteral("SELECT id_trabajador, %1 FROM trabajador WHERE vendedor = %2")
        .arg(s.concatenar(QStringLiteral("nombre"), QStringLiteral("apellido")))
        .arg(s.dialecto_verdadero);
}

std::optional<QDate> fecha(const std::optional<QDate>& d) { return d; }

}  // namespace

FrmRepPNE::FrmRepPNE(QWidget* padre) : MarcoReporte(variante_pne(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    auto combo = [this](const char* nombre) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nombre));
        return c;
    };
    cmbvendedor = combo("cmbvendedor");
    cmbExcluir = combo("cmbExcluir");
    cmbAlmacen = combo("cmbAlmacen");
    txtTasa = new QLineEdit(this);
    txtTasa->setObjectName(QStringLiteral("txtTasa"));
    cmbGrupo = combo("cmbGrupo");
    cmbGrupo->addItems({QStringLiteral("(Ninguno)"), QStringLiteral("Por Clientes"), QStringLiteral("Por Vendedor"),
                        QStringLiteral("Despachos"), QStringLiteral("Resumen CXC"), QStringLiteral("Proyección CXC"),
                        QStringLiteral("Ventas NE")});
    cmbFiltro = combo("cmbFiltro");
    chkTodos = new QCheckBox(QStringLiteral("Incluir todos los movimientos del periodo seleccionado"), this);
    chkTodos->setObjectName(QStringLiteral("chkTodos"));
    frmZonas = new QGroupBox(QStringLiteral("Zonas"), this);
    frmZonas->setObjectName(QStringLiteral("frmZonas"));
    cmbEdo = new QComboBox(frmZonas);
    cmbEdo->setObjectName(QStringLiteral("cmbEdo"));
    cmbciu = new QComboBox(frmZonas);
    cmbciu->setObjectName(QStringLiteral("cmbciu"));
    cmbdivision = new QComboBox(frmZonas);
    cmbdivision->setObjectName(QStringLiteral("cmbdivision"));
    auto* z = new QGridLayout(frmZonas);
    z->addWidget(new QLabel(QStringLiteral("Estado"), frmZonas), 0, 0);
    z->addWidget(cmbEdo, 0, 1);
    z->addWidget(new QLabel(QStringLiteral("Ciudad"), frmZonas), 0, 2);
    z->addWidget(cmbciu, 0, 3);
    z->addWidget(new QLabel(QStringLiteral("División"), frmZonas), 0, 4);
    z->addWidget(cmbdivision, 0, 5);
    cmdVer = new QPushButton(QStringLiteral("Ver"), this);
    cmdVer->setObjectName(QStringLiteral("cmdVer"));
    agregar_filtro(QStringLiteral("Vendedor"), cmbvendedor);
    agregar_filtro(QStringLiteral("Excluir"), cmbExcluir);
    agregar_filtro(QStringLiteral("Almacén:"), cmbAlmacen);
    agregar_filtro(QStringLiteral("Tasa"), txtTasa);
    limitar_digitos(txtTasa, QStringLiteral("Tasa"));
    agregar_filtro(QStringLiteral("Agrupado"), cmbGrupo);
    agregar_filtro(QString(), cmbFiltro);
    agregar_filtro(QString(), chkTodos);
    agregar_filtro(QString(), frmZonas);
    agregar_filtro(QString(), cmdVer);

    connect(cmbGrupo, &QComboBox::currentIndexChanged, this, [this](int i) {
        cmbFiltro->hide();
        frmZonas->hide();
        if (i == 4 || i == 6) {
            cmbFiltro->show();
            llenar_combo_filtro();
        }
    });
    connect(cmbFiltro, &QComboBox::currentIndexChanged, this, &FrmRepPNE::procesarFiltro);
    // the user's choice of a state (click or keys), not the program's own fill at load
    connect(cmbEdo, &QComboBox::activated, this, [this] {
        try {
            llenar_combo_ciudades(cmbEdo->currentData().toInt());
        } catch (const std::exception&) {
        }
    });
    connect(cmdVer, &QPushButton::clicked, this, [this] {
        frmZonas->hide();
        VerReporte();
    });
    // the user leaving the client box looks the client up
    al_salir(txtCodigo, [this] { describir_cliente(); });

    terminar_carga();
    try {
        llenar_combo_almacen_usuario(cmbAlmacen, QStringLiteral("(Seleccione)"), 0);
        cmbAlmacen->setCurrentIndex(0);
        cargar_combo(QStringLiteral("(Todos)"), cmbvendedor, sql_vendedores());
        cargar_combo(QStringLiteral("(Ninguno)"), cmbExcluir, sql_vendedores());
        cargar_combo_itemdata(cmbEdo, QStringLiteral("estado"), QStringLiteral("(Todos)"));
        cargar_combo_itemdata(cmbdivision, QStringLiteral("division"), QStringLiteral("(Todos)"));
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
    txtTasa->setText(leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RepVta"), QStringLiteral("DolarRef"), QStringLiteral("0"))
                         .toString());
    cmbGrupo->setCurrentIndex(0);
    cmbFiltro->hide();
    frmZonas->hide();
}

bool FrmRepPNE::eventFilter(QObject* o, QEvent* e) {
    if (o == txtCodigo && txtCodigo) {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                buscar_cliente();
                return true;
            }
        }
        // F4 is the frame's search; leaving the box is the form's own look-up (al_salir), the
        // frame's none
        if (e->type() != QEvent::KeyRelease) return false;
    }
    return MarcoReporte::eventFilter(o, e);
}

// A text naming one client takes its code at once; otherwise the search dialog opens, and
// leaving it without a choice keeps the text typed.
void FrmRepPNE::buscar_cliente() {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_texto = txtCodigo->text();
    QString codigo;
    try {
        codigo = buscar_codigo_unico(QStringLiteral("clientes"), QStringLiteral("codigo"), txtCodigo->text(), 0, 0);
    } catch (const std::exception&) {
    }
    if (codigo.isEmpty()) {
        t.busqueda_tipo = 2;
        mostrar_formulario_modal(formulario(QStringLiteral("FrmBusAsi")));
        codigo = t.busqueda_codigo;
    }
    if (codigo.isEmpty()) return;
    txtCodigo->setText(codigo);
    describir_cliente();
    if (DTPHasta) DTPHasta->setFocus();
}

// An emptied code empties the letter (the name stays); a code of no client changes nothing.
void FrmRepPNE::describir_cliente() {
    const QString codigo = txtCodigo->text();
    if (codigo.isEmpty()) {
        txtTipo->clear();
        return;
    }
    try {
        Recordset rs;
        // two clients may share the number under different letters: the one of the shown letter first
        rs.abrir(QStringLiteral("SELECT tipo, razonsocial FROM clientes WHERE codigo = ? ORDER BY CASE WHEN tipo = ? THEN 0 ELSE 1 END"),
                 {codigo, txtTipo->text()});
        if (rs.eof()) return;
        txtTipo->setText(rs.texto(QStringLiteral("tipo")));
        lblNombre->setText(rs.texto(QStringLiteral("razonsocial")));
    } catch (const std::exception&) {
    }
}

void FrmRepPNE::llenar_combo_filtro() {
    cmbFiltro->clear();
    cmbFiltro->addItem(QStringLiteral("(Seleccione)"));
    if (cmbGrupo->currentIndex() == 4)
        cmbFiltro->addItems({QStringLiteral("Vencidos"), QStringLiteral("Por Vencer"), QStringLiteral("Agrupado por clientes")});
    else
        cmbFiltro->addItems({QStringLiteral("Por Zona"), QStringLiteral("Solo Consignación "), QStringLiteral("Sin Consignación")});
    cmbFiltro->setCurrentIndex(0);
}

void FrmRepPNE::procesarFiltro() {
    if (cmbGrupo->currentIndex() == 6) frmZonas->setVisible(cmbFiltro->currentIndex() == 1);
}

void FrmRepPNE::llenar_combo_ciudades(int estado) {
    cmbciu->clear();
    cmbciu->addItem(QStringLiteral("(Seleccione)"), 0);
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT ciu_id, ciu_des FROM ciudad WHERE ciu_edo = ?"), {estado});
        for (; !rs.eof(); rs.siguiente()) cmbciu->addItem(rs.texto(QStringLiteral("ciu_des")), rs.entero(QStringLiteral("ciu_id")));
        cmbciu->setCurrentIndex(0);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

FiltrosConsignacion FrmRepPNE::filtros() const {
    FiltrosConsignacion f;
    f.desde = fecha(desde());
    f.hasta = fecha(hasta());
    f.cliente_tipo = txtTipo->text().trimmed();
    f.cliente_codigo = txtCodigo->text().trimmed();
    f.cliente_nombre = lblNombre->text().trimmed();
    if (cmbvendedor->currentIndex() > 0) {
        f.vendedor = valor_oculto_combo(cmbvendedor->currentText()).toInt();
        f.nombre_vendedor = valor_visible_combo(cmbvendedor->currentText(), 100);
    }
    if (cmbExcluir->currentIndex() > 0) f.excluir = valor_oculto_combo(cmbExcluir->currentText()).toInt();
    if (cmbAlmacen->currentIndex() > 0) {
        f.almacen = cmbAlmacen->currentData().toInt();
        f.nombre_almacen = cmbAlmacen->currentText();
    }
    f.articulo = txtcodart->text().trimmed();
    f.filtro = cmbFiltro->isVisibleTo(this) || cmbGrupo->currentIndex() == 4 || cmbGrupo->currentIndex() == 6
                   ? qMax(0, cmbFiltro->currentIndex())
                   : 0;
    if (f.filtro == 1 && cmbGrupo->currentIndex() == 6) {
        f.estado = cmbEdo->currentData().toInt();
        f.ciudad = cmbciu->currentData().toInt();
        f.division = cmbdivision->currentData().toInt();
    }
    f.todos = chkTodos->isChecked();
    double tasa = 0;
    f.tasa = leer_numero_regional(txtTasa->text().trimmed(), tasa) ? tasa : 0;
    return f;
}

void FrmRepPNE::llenar(Hoja& h) {
    Conexion& c = conexion();
    switch (cmbGrupo->currentIndex()) {
    case 1: reporte_resumen_cxc(c, h, filtros(), false); break;
    case 2: reporte_resumen_cxc(c, h, filtros(), true); break;
    case 3: reporte_resumen_despachos(c, h, filtros()); break;
    case 4: reporte_cxc_al(c, h, filtros()); break;
    case 5: reporte_cxc_proyectado(c, h, filtros()); break;
    case 6: reporte_ventas_periodo(c, h, filtros()); break;
    default: {
        // The rate is kept for the next run as typed; one that is not a number counts 0.
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RepVta"), QStringLiteral("DolarRef"), txtTasa->text());
        double tasa = 0;
        if (!leer_numero_regional(txtTasa->text().trimmed(), tasa)) txtTasa->setText(QStringLiteral("0"));
        reporte_documentos_consignacion(c, h, filtros());
    }
    }
}

// ---------------------------------------------------------------- FrmReporteVC

FrmReporteVC::FrmReporteVC(QWidget* padre)
    : MarcoReporte(
          variante_vc(),
          [this](MarcoReporte&, Hoja& h) {
              const int vendedor = cmbVendedor->currentIndex() > 0 ? valor_oculto_combo(cmbVendedor->currentText()).toInt() : 0;
              const QString nombre = cmbVendedor->currentIndex() > 0 ? valor_visible_combo(cmbVendedor->currentText()) : QString();
              reporte_vendedores_consignacion(
                  conexion(), h, cmbReporte->currentIndex() == 0 ? ReporteVendedores::Cobranza : ReporteVendedores::Ventas,
                  desde().value_or(hoy()), hasta().value_or(hoy()), vendedor, nombre);
          },
          padre) {
    cmbReporte = new QComboBox(this);
    cmbReporte->setObjectName(QStringLiteral("cmbReporte"));
    cmbReporte->addItems({QStringLiteral("Cobranza"), QStringLiteral("Ventas")});
    cmbVendedor = new QComboBox(this);
    cmbVendedor->setObjectName(QStringLiteral("cmbVendedor"));
    agregar_filtro(QStringLiteral("Reporte"), cmbReporte);
    agregar_filtro(QStringLiteral("Vendedor"), cmbVendedor);
    terminar_carga();
    cmbReporte->setCurrentIndex(0);
    try {
        cargar_combo(QStringLiteral("(Todos)"), cmbVendedor, sql_vendedores());
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

}  // namespace morvel
