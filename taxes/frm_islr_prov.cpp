#include "taxes/frm_islr_prov.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/nomina.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "taxes/comprobante_anual.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kApp = QStringLiteral("Corvina");
const QString kSeccion = QStringLiteral("ARC");

QLineEdit* caja(QWidget* padre, const char* nombre) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(QLatin1String(nombre));
    return c;
}

}  // namespace

FrmIslrProv::FrmIslrProv(QWidget* padre) : QWidget(padre), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmIslrProv"));
    setWindowTitle(QStringLiteral("ISLR Proveedores"));

    auto* seleccione = new QGroupBox(QStringLiteral("Seleccione"), this);
    cmbBuscar = new QComboBox(seleccione);
    cmbBuscar->setObjectName(QStringLiteral("cmbBuscar"));
    cmbBuscar->addItems({QStringLiteral("(seleccione)"), QStringLiteral("Proveedor"), QStringLiteral("Trabajador")});
    txtAno = caja(seleccione, "txtAno");
    chkTodos = new QCheckBox(QStringLiteral("Todos los Contribuyentes"), seleccione);
    chkTodos->setObjectName(QStringLiteral("chkTodos"));
    txtcodprov = caja(seleccione, "txtcodprov");
    txtcodprov->installEventFilter(this);
    al_salir(txtcodprov, [this] { describir_beneficiario(); });
    txtNomcli = caja(seleccione, "txtNomcli");
    txtNomcli->setReadOnly(true);
    cmbNomina = new QComboBox(seleccione);
    cmbNomina->setObjectName(QStringLiteral("cmbNomina"));
    cmbSucursal = new QComboBox(seleccione);
    cmbSucursal->setObjectName(QStringLiteral("cmbSucursal"));
    ChkSi = new QCheckBox(QStringLiteral("Sueldo Integral"), seleccione);
    ChkSi->setObjectName(QStringLiteral("ChkSi"));
    ChkSi->setChecked(true);
    auto* fs = new QFormLayout(seleccione);
    fs->addRow(QStringLiteral("Buscar en:"), cmbBuscar);
    fs->addRow(QStringLiteral("Año:"), txtAno);
    fs->addRow(chkTodos);
    auto* contribuyente = new QHBoxLayout;
    contribuyente->addWidget(txtcodprov);
    contribuyente->addWidget(txtNomcli, 1);
    fs->addRow(QStringLiteral("Contribuyente:"), contribuyente);
    fs->addRow(QStringLiteral("Nómina:"), cmbNomina);
    fs->addRow(QStringLiteral("Sucursal:"), cmbSucursal);
    fs->addRow(ChkSi);

    auto* complementarios = new QGroupBox(QStringLiteral("Datos Complementarios"), this);
    txtCiudad = caja(complementarios, "txtCiudad");
    txtZona = caja(complementarios, "txtZona");
    txtEstado = caja(complementarios, "txtEstado");
    auto* fc = new QFormLayout(complementarios);
    fc->addRow(QStringLiteral("Ciudad:"), txtCiudad);
    fc->addRow(QStringLiteral("Zona Postal:"), txtZona);
    fc->addRow(QStringLiteral("Estado:"), txtEstado);

    hoja_->set_columnas(18);
    hoja_->set_filas(0);
    hoja_->set_encabezados_visibles(false);
    fpReporte = new VistaHoja(*hoja_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(seleccione, 2);
    arriba->addWidget(complementarios, 1);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addWidget(fpReporte, 1);
    resize(980, 640);

    // Load.
    aplicar_estilo_formulario(this);
    cmbBuscar->setCurrentIndex(0);
    txtAno->setText(QString::number(hoy().year()));
    txtCiudad->setText(leer_ajuste(kApp, kSeccion, QStringLiteral("Ciudad")).toString());
    txtZona->setText(leer_ajuste(kApp, kSeccion, QStringLiteral("Zona")).toString());
    txtEstado->setText(leer_ajuste(kApp, kSeccion, QStringLiteral("Estado")).toString());
    cargar_combo_tipos_empleado(cmbNomina, 1);
    cmbSucursal->addItem(QStringLiteral("(Seleccione)"));
    try {
        Recordset rs;
        rs.abrir(conexion(), QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 4"));
        for (; !rs.eof(); rs.siguiente()) cmbSucursal->addItem(rs.texto(QStringLiteral("cla_des")), rs.entero(QStringLiteral("cla_id")));
    } catch (const ErrorBD&) {
    }
    chkTodos->setChecked(true);
    agregar_encabezado_empresa(this);
}

FrmIslrProv::~FrmIslrProv() = default;

void FrmIslrProv::VerReporte() {
    fpReporte->setFocus();
    describir_beneficiario();
    const int buscar = cmbBuscar->currentIndex();
    if (buscar <= 0) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar una opción en buscar"));
        return;
    }
    if (txtAno->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un año"));
        return;
    }
    bool ok = false;
    txtAno->text().toInt(&ok);
    if (!ok) {
        mostrar_advertencia(QStringLiteral("verifique el año seleccionado"));
        return;
    }
    generar(buscar == 1);
}

void FrmIslrProv::generar(bool proveedores) {
    guardar_ajuste(kApp, kSeccion, QStringLiteral("Ciudad"), txtCiudad->text());
    guardar_ajuste(kApp, kSeccion, QStringLiteral("Zona"), txtZona->text());
    guardar_ajuste(kApp, kSeccion, QStringLiteral("Estado"), txtEstado->text());
    Hoja& h = *hoja_;
    h.limpiar();
    h.quitar_saltos_pagina();
    h.set_filas(0);
    const QString anio_texto = txtAno->text();
    const int anio = anio_texto.toInt();
    const AjustesEmpresa& emp = empresa();
    AgenteArc agente{emp.empresa_rif, emp.empresa_razon_social, emp.empresa_dir_fiscal, emp.empresa_telefono,
                     txtCiudad->text(), txtZona->text(), txtEstado->text()};
    const QString mascara = emp.formato_numero;
    try {
        Conexion& c = conexion();
        const std::vector<BeneficiarioArc> lista =
            proveedores ? proveedores_arc(c, anio, chkTodos->isChecked(), txtcodprov->text())
                        : trabajadores_arc(c, anio, chkTodos->isChecked(), txtcodprov->text(),
                                           cmbNomina->currentIndex() > 0 ? cmbNomina->currentData().toInt() : 0,
                                           cmbSucursal->currentIndex() > 0 ? cmbSucursal->currentData().toInt() : 0);
        const bool integral = ChkSi->isChecked();
        // the suppliers' months are read for the whole year at once
        const auto anuales = proveedores ? retenciones_anuales_proveedores(c, anio, mascara)
                                         : std::map<QString, std::array<CifrasMesArc, 12>>{};
        CifrasMesArc sin_retenciones;
        sin_retenciones.porcentajes = QStringLiteral("0,00");
        ComprobantesArc comprobantes(h, agente, anio_texto);
        for (const BeneficiarioArc& b : lista) {
            // the supplier's months looked up once for its twelve rows
            const auto it = b.codprov.isEmpty() ? anuales.end() : anuales.find(b.codprov);
            comprobantes.agregar(b, [&](int mes) {
                if (b.codprov.isEmpty()) return calcular_retencion_mes_trabajador(c, b.id_trabajador, mes, anio, integral, mascara);
                return it == anuales.end() ? sin_retenciones : it->second[size_t(mes - 1)];
            });
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    fpReporte->aplicar_estructura();
}

void FrmIslrProv::buscar_beneficiario(bool con_busqueda_unica) {
    const int buscar = cmbBuscar->currentIndex();
    if (buscar <= 0) return;
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_texto = txtcodprov->text();
    QString codigo;
    if (buscar == 1 && con_busqueda_unica)
        codigo = buscar_codigo_unico(QStringLiteral("proveedor"), QStringLiteral("codprov"), txtcodprov->text(), 1, 0);
    if (codigo.isEmpty()) {
        t.busqueda_tipo = buscar == 1 ? 3 : 10;
        mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
        codigo = t.busqueda_codigo;
    }
    txtcodprov->setText(codigo);
    describir_beneficiario();
    fpReporte->setFocus();
}

void FrmIslrProv::describir_beneficiario() {
    const QString codigo = txtcodprov->text();
    if (codigo.isEmpty()) {
        txtNomcli->clear();
        return;
    }
    try {
        Recordset rs;
        if (cmbBuscar->currentIndex() == 1) {
            rs.abrir(conexion(), QStringLiteral("SELECT codprov AS codigo, nombre, '' AS apellido FROM proveedor WHERE codprov = ?"),
                     {codigo});
        } else if (cmbBuscar->currentIndex() == 2) {
            bool ok = false;
            const int id = codigo.toInt(&ok);
            if (!ok) return;
            rs.abrir(conexion(), QStringLiteral("SELECT id_trabajador AS codigo, nombre, apellido FROM trabajador WHERE id_trabajador = ?"),
                     {id});
        } else {
            return;
        }
        if (rs.eof()) return;
        txtcodprov->setText(rs.texto(QStringLiteral("codigo")));
        txtNomcli->setText(rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido")));
    } catch (const ErrorBD&) {
    }
}

bool FrmIslrProv::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == txtcodprov) {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                buscar_beneficiario(true);
                return true;
            }
            if (tecla == Qt::Key_F4) {
                buscar_beneficiario(false);
                return true;
            }
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void FrmIslrProv::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F5)
        VerReporte();
    else if (e->key() == Qt::Key_F6)
        imprimir_reporte_formulario(this);
    else if (e->key() == Qt::Key_F7)
        exportar_reporte_formulario(this);
    QWidget::keyReleaseEvent(e);
}

}  // namespace morvel
