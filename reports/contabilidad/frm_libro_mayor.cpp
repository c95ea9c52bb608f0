#include "reports/contabilidad/frm_libro_mayor.h"

#include "accounting/mayor_contable.h"
#include "config/servicio_monedas.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/bancos.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/nomina.h"
#include "core/negocio/terceros.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "masters/busqueda_catalogo.h"
#include "reports/contabilidad/filtros_contables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace morvel {

namespace {

VarianteReporte variante_libro_mayor() {
    VarianteReporte v = variante_periodo_contable(QStringLiteral("FrmLibroMayor"), QStringLiteral("Libro Mayor"));
    v.auditoria_entrada = true;
    v.margenes = MargenesImpresion{500, 100, 100, 500};
    v.f6_pie_sin_fecha = true;
    v.etiqueta_paso = QStringLiteral("lblproceso");
    // The heading is on the sheet from the start, for today's period.
    const QString dia = hoy().toString(QStringLiteral("dd/MM/yyyy"));
    v.titulo_inicial = QStringLiteral("LIBRO MAYOR Desde ") + dia + QStringLiteral(" al ") + dia;
    v.columnas_direccion = 5;
    v.texto_procesando = QStringLiteral("Espere..., Procesando Información");
    v.bloquear = false;  // the standard ledger locks its sheet; the folio and the level summary stay open
    return v;
}

}  // namespace

FrmLibroMayor::FrmLibroMayor(QWidget* padre)
    : MarcoReporte(variante_libro_mayor(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    chkCierre = casilla_reporte(this, "chkCierre", QStringLiteral("Incluir Cierre"));
    chkReajuste = casilla_reporte(this, "chkReajuste", QStringLiteral("Incluir ReAjuste"));
    chkFolio = casilla_reporte(this, "chkFolio", QStringLiteral("Folio"));
    chkTerceros = casilla_reporte(this, "chkTerceros", QStringLiteral("Terceros"));
    txtNivel = new QComboBox(this);
    txtNivel->setObjectName(QStringLiteral("txtNivel"));
    cmbMoneda = new QComboBox(this);
    cmbMoneda->setObjectName(QStringLiteral("cmbMoneda"));
    txtValor = caja_reporte(this, "txtValor");
    txtCodDesde = caja_reporte(this, "txtCodDesde");
    txtDescripD = caja_reporte(this, "txtDescripD", true);
    txtCodHasta = caja_reporte(this, "txtCodHasta");
    txtDescripH = caja_reporte(this, "txtDescripH", true);
    cmbBuscar = new QComboBox(this);
    cmbBuscar->setObjectName(QStringLiteral("cmbBuscar"));
    cmbBuscar->addItems({QStringLiteral("Clientes"), QStringLiteral("Proveedores"), QStringLiteral("Trabajador"),
                         QStringLiteral("Beneficiarios")});
    cmbBuscar->setCurrentIndex(-1);
    txtCodigo = caja_reporte(this, "txtCodigo");
    txtDescripcion = caja_reporte(this, "txtDescripcion", true);
    agregar_filtro(QString(), fila_reporte(this, {chkCierre, chkReajuste, chkFolio, chkTerceros, new QLabel(QStringLiteral("Nivel:"), this), txtNivel}));
    agregar_filtro(QString(), fila_moneda_reporte(this, cmbMoneda, txtValor));
    // the account range and the third party, in a frame of their own
    auto* cuentas = new QGroupBox(QStringLiteral("Cuentas Contables"), this);
    cuentas->setObjectName(QStringLiteral("fraCuentas"));
    auto* capa = new QGridLayout(cuentas);
    capa->addWidget(new QLabel(QStringLiteral("Desde"), cuentas), 0, 0);
    capa->addWidget(fila_reporte(cuentas, {txtCodDesde, txtDescripD}), 0, 1);
    capa->addWidget(new QLabel(QStringLiteral("Hasta"), cuentas), 1, 0);
    capa->addWidget(fila_reporte(cuentas, {txtCodHasta, txtDescripH}), 1, 1);
    capa->addWidget(fila_reporte(cuentas, {cmbBuscar, txtCodigo, txtDescripcion}), 2, 0, 1, 2);
    agregar_filtro(QString(), cuentas);
    lblProcesar->setObjectName(QStringLiteral("lblProcesando"));

    for (QLineEdit* c : {txtCodDesde, txtCodHasta, txtCodigo}) c->installEventFilter(this);
    al_salir(txtCodDesde, [this] { describir_cuenta(txtCodDesde, txtDescripD); });
    al_salir(txtCodHasta, [this] { describir_cuenta(txtCodHasta, txtDescripH); });
    connect(chkReajuste, &QCheckBox::clicked, this,
            [](bool b) { guardar_casilla_contable(QStringLiteral("RA"), b); });
    connect(fpReporte, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { abrir_celda(i.column() + 1, i.row() + 1); });

    longitudes_ = cargar_niveles_reporte(txtNivel);
    chkReajuste->setChecked(leer_casilla_contable(QStringLiteral("RA")));
    terminar_carga();
    txtValor->setText(QStringLiteral("0"));
}

bool FrmLibroMayor::eventFilter(QObject* o, QEvent* e) {
    // The account boxes and the third party's box are this form's own: the frame's code-box
    // searches do not apply to them.
    if (o != txtCodDesde && o != txtCodHasta && o != txtCodigo) return MarcoReporte::eventFilter(o, e);
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
    const auto* tecla = static_cast<QKeyEvent*>(e);
    const int k = tecla->key();
    const bool intro = e->type() == QEvent::KeyPress && (k == Qt::Key_Return || k == Qt::Key_Enter);
    if (o == txtCodigo) {
        if (!intro) return false;
        buscar_tercero();
        return true;
    }
    // Enter, or F4 as it is let go, opens the account search.
    if (k == Qt::Key_F4) {
        if (e->type() == QEvent::KeyRelease && !tecla->isAutoRepeat()) buscar_cuenta(static_cast<QLineEdit*>(o));
        return true;
    }
    if (!intro) return false;
    buscar_cuenta(static_cast<QLineEdit*>(o));
    return true;
}

void FrmLibroMayor::buscar_cuenta(QLineEdit* caja) {
    caja->setText(buscar_en_catalogo(0, caja->text()));
    // from the first box the focus goes on to the second, leaving the first; the second keeps it
    if (caja == txtCodDesde) {
        txtCodHasta->setFocus();
        describir_cuenta(txtCodDesde, txtDescripD);
    }
}

void FrmLibroMayor::describir_cuenta(QLineEdit* caja, QLineEdit* descripcion) {
    const QString codigo = caja->text().trimmed();
    descripcion->setText(codigo.isEmpty() ? QString() : buscar_descripcion_cuenta_contable(codigo));
}

void FrmLibroMayor::buscar_tercero() {
    const QString texto = txtCodigo->text();
    try {
        switch (cmbBuscar->currentIndex()) {
        case 0: {
            // the type letter and the code the search hands back, also when nothing was chosen
            const QString codigo = buscar_en_catalogo(2, texto);
            const QString tipo = traspaso().busqueda_valor2;
            txtCodigo->setText(tipo + QLatin1Char(' ') + codigo);
            txtDescripcion->setText(razon_social_cliente(tipo, codigo));
            break;
        }
        case 1: {
            QString codigo = buscar_codigo_unico(QStringLiteral("proveedor"), QStringLiteral("codprov"), texto, 1, 0);
            if (codigo.isEmpty()) codigo = buscar_en_catalogo(3, texto);
            txtCodigo->setText(codigo);
            txtDescripcion->setText(codigo.isEmpty() ? QString() : buscar_razon_social_proveedor(codigo));
            break;
        }
        case 2: {
            const QString codigo = buscar_en_catalogo(10, texto);
            if (codigo.isEmpty()) return;
            txtCodigo->setText(codigo);
            txtDescripcion->setText(describir_trabajador(codigo.toInt(), 0));
            break;
        }
        case 3: {
            const QString codigo = buscar_en_catalogo(5, texto);
            if (codigo.isEmpty()) return;
            txtCodigo->setText(codigo);
            txtDescripcion->setText(nombre_beneficiario(codigo.toInt()));
            break;
        }
        default:
            break;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

OpcionesLibroMayor FrmLibroMayor::opciones() {
    OpcionesLibroMayor o;
    o.desde = DTPDesde->date();
    o.hasta = DTPHasta->date();
    o.cierre = chkCierre->isChecked();
    o.reajuste = chkReajuste->isChecked();
    o.cuenta_desde = txtCodDesde->text().trimmed();
    o.cuenta_hasta = txtCodHasta->text().trimmed();
    o.descripcion_desde = txtDescripD->text();
    const int b = cmbBuscar->currentIndex();
    o.tercero = b == 0 ? TerceroMayor::Cliente : b == 1 ? TerceroMayor::Proveedor : b == 2 ? TerceroMayor::Trabajador
                : b == 3 ? TerceroMayor::Beneficiario : TerceroMayor::Ninguno;
    o.codigo_tercero = txtCodigo->text();
    o.nivel = std::max(0, txtNivel->currentIndex());
    o.longitudes = longitudes_;
    o.conversion = conversion_reporte(cmbMoneda, txtValor);
    return o;
}

void FrmLibroMayor::llenar(Hoja& h) {
    const OpcionesLibroMayor o = opciones();
    auto avance = [this] { return avanzar(); };
    auto pasos = [this](const QString& t) { return paso(t); };
    if (chkFolio->isChecked() || chkTerceros->isChecked()) {
        if (o.nivel <= 0) {
            mostrar_advertencia(QStringLiteral("Debe seleccionar un Nivel"));
            rechazar();
            return;
        }
        if (chkFolio->isChecked()) generar_mayor_folio(conexion(), h, o, avance);
        else generar_reporte_terceros(conexion(), h, o, avance, pasos);
        return;
    }
    generar_libro_mayor(conexion(), h, o, avance, pasos);
    // Only the standard ledger records what was looked at.
    registrar_auditoria(QStringLiteral("Seleccionó ") + windowTitle() + QStringLiteral(" Período ") +
                            o.desde.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') + o.hasta.toString(QStringLiteral("dd/MM/yyyy")),
                        this);
}

void FrmLibroMayor::abrir_celda(int columna, int fila) {
    Traspaso& t = traspaso();
    t.reporte_desde_grid = true;
    if (fila < 1 || fila > hoja().filas() || hoja().columnas() < 11) return;
    t.documento_proveedor = hoja().texto(9, fila);
    const QString documento = hoja().texto(5, fila).trimmed();
    const QString modulo = hoja().texto(10, fila);
    if (columna == 2) {
        t.reporte_cuenta_desde = hoja().texto(2, fila);
        t.reporte_cuenta_hasta = hoja().texto(11, fila);
        bool numerico = false;
        t.reporte_cuenta_hasta.toInt(&numerico);
        if (numerico) mostrar_formulario_por_nombre(QStringLiteral("FrmAsientos"));
        return;
    }
    abrir_documento_reporte(documento, modulo);
}

}  // namespace morvel
