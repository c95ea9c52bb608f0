#include "sales/comisiones/frm_comx_prod.h"

#include "config/formularios_config.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/precios.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "sales/comisiones/esquemas_comision.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

// ---------------------------------------------------------------- FrmComxProd
FrmComxProd::FrmComxProd(QWidget* padre) : QDialog(padre), lista_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmComxProd"));
    setWindowTitle(QStringLiteral("Comisión por Productos"));
    setProperty("Tag", QStringLiteral("Configuración"));
    cmbGru = new QComboBox(this);
    cmbGru->setObjectName(QStringLiteral("cmbGru"));
    cmbPres = new QComboBox(this);
    cmbPres->setObjectName(QStringLiteral("cmbPres"));
    cmdVer = crear_boton(this, QStringLiteral("cmdVer"), QStringLiteral("Ver"));
    cmdGuardar = crear_boton(this, QStringLiteral("cmdGuardar"), QStringLiteral("Guardar"));
    fpLista = new VistaHoja(*lista_, this);
    fpLista->setObjectName(QStringLiteral("fpLista"));
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* f = new QFormLayout(marco);
    f->addRow(QStringLiteral("Grupo Artículos:"), cmbGru);
    f->addRow(QStringLiteral("Presen/Modelo:"), cmbPres);
    auto* b = new QHBoxLayout;
    b->addWidget(cmdVer);
    b->addWidget(cmdGuardar);
    f->addRow(b);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(marco);
    capa->addWidget(fpLista);
    connect(cmdVer, &QPushButton::clicked, this, &FrmComxProd::listar_articulos_comision);
    connect(cmdGuardar, &QPushButton::clicked, this, &FrmComxProd::guardar_comision_productos);
    aplicar_estilo_formulario(this);
    dimensionar_hoja_reporte(*lista_, 0, 3);
    lista_->set_titulos_columnas({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Comisión")});
    cargar_combo(QStringLiteral("(Todos)"), cmbGru, QStringLiteral("SELECT codigo, descripcion FROM tipoart ORDER BY descripcion"));
    cargar_combo(QStringLiteral("(Todos)"), cmbPres, QStringLiteral("SELECT pre_id, pre_des FROM presentacion ORDER BY pre_des"));
}

FrmComxProd::~FrmComxProd() = default;

void FrmComxProd::listar_articulos_comision() {
    Hoja& h = *lista_;
    dimensionar_hoja_reporte(h, 0, 3);
    try {
        QString sql = QStringLiteral("SELECT codigo, descripcion FROM articulos WHERE inactivo = 0 AND venta <> 0");
        QVariantList v;
        if (cmbGru->currentIndex() > 0) {
            sql += QStringLiteral(" AND gruart = ?");
            v << valor_oculto_combo(cmbGru->currentText(), 50).trimmed();
        }
        if (cmbPres->currentIndex() > 0) {
            sql += QStringLiteral(" AND cod_pre = ?");
            v << valor_oculto_combo(cmbPres->currentText(), 50).trimmed().toInt();
        }
        Recordset rs;
        rs.abrir(conexion(), sql + QStringLiteral(" ORDER BY descripcion, codigo"), v);
        for (; !rs.eof(); rs.siguiente()) {
            agregar_fila_hoja(h);
            const int f = h.filas();
            const QString codigo = rs.texto(QStringLiteral("codigo"));
            escribir_celda_texto(h, 1, f, codigo, false, 9, true, false, false, false);
            escribir_celda_texto(h, 2, f, rs.texto(QStringLiteral("descripcion")), false, 9, true, true, false, false);
            escribir_celda_numero(h, 3, f, comision_por_producto(codigo), false, 9, false, false);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    fpLista->aplicar_estructura();
}

void FrmComxProd::guardar_comision_productos() {
    const Hoja& h = *lista_;
    if (h.filas() == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que actualizar"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma actualizar la información?"))) return;
    std::vector<std::pair<QString, double>> valores;
    for (int f = 1; f <= h.filas(); ++f) valores.emplace_back(h.texto(1, f), h.numero(3, f));
    try {
        morvel::guardar_comision_productos(conexion(), valores);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    registrar_auditoria(QStringLiteral("Actualizó comisión por artículos"), this);
    mostrar_informacion(QStringLiteral("Proceso realizado con Éxito"));
}

// ---------------------------------------------------------------- FrmComCon
FrmComCon::FrmComCon(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmComCon"));
    setWindowTitle(QStringLiteral("Comisión Consulta"));
    Lista = crear_lista(this, QStringLiteral("Lista"),
                        {QStringLiteral("Tipo"), QStringLiteral("Desde"), QStringLiteral("Hasta"), QStringLiteral("Consulta"),
                         QStringLiteral("Estudio")});
    Lista->installEventFilter(this);
    fraSeleccion = new QGroupBox(QStringLiteral("Seleccione"), this);
    fraSeleccion->setObjectName(QStringLiteral("fraSeleccion"));
    cmbTipo = new QComboBox(fraSeleccion);
    cmbTipo->setObjectName(QStringLiteral("cmbTipo"));
    cmbTipo->addItems({QStringLiteral("Socio"), QStringLiteral("Agregado")});
    DtpDesde = new CajaFecha(fraSeleccion);
    DtpDesde->setObjectName(QStringLiteral("DtpDesde"));
    DtpDesde->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    chkHasta = new QCheckBox(fraSeleccion);
    chkHasta->setObjectName(QStringLiteral("chkHasta"));
    DtpHasta = new CajaFecha(fraSeleccion);
    DtpHasta->setObjectName(QStringLiteral("DtpHasta"));
    DtpHasta->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    connect(chkHasta, &QCheckBox::toggled, DtpHasta, &QWidget::setEnabled);
    txtConsulta = new QLineEdit(fraSeleccion);
    txtConsulta->setObjectName(QStringLiteral("txtConsulta"));
    txtEstudio = new QLineEdit(fraSeleccion);
    txtEstudio->setObjectName(QStringLiteral("txtEstudio"));
    auto* f = new QFormLayout(fraSeleccion);
    f->addRow(QStringLiteral("Doctor:"), cmbTipo);
    f->addRow(QStringLiteral("Desde:"), DtpDesde);
    auto* h = new QHBoxLayout;
    h->addWidget(chkHasta);
    h->addWidget(DtpHasta);
    f->addRow(QStringLiteral("Hasta:"), h);
    f->addRow(QStringLiteral("% Consulta:"), txtConsulta);
    f->addRow(QStringLiteral("% Estudio:"), txtEstudio);
    limitar_digitos({{txtConsulta, QStringLiteral("% Consulta")}, {txtEstudio, QStringLiteral("% Estudio")}});
    cmdGuardar = crear_boton(this, QStringLiteral("cmdGuardar"), QStringLiteral("Guardar"));
    cmdSalir = crear_boton(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Lista);
    capa->addWidget(fraSeleccion);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdGuardar);
    b->addWidget(cmdSalir);
    capa->addLayout(b);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { abrir(i); });
    connect(cmdGuardar, &QPushButton::clicked, this, &FrmComCon::guardar_comision_consulta);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    limpiar_comision_consulta();
    cargar_comisiones_consulta();
}

void FrmComCon::limpiar_comision_consulta() {
    cmbTipo->setCurrentIndex(-1);
    DtpDesde->setDate(hoy());
    DtpHasta->setDate(hoy());
    chkHasta->setChecked(false);
    DtpHasta->setEnabled(false);
    txtConsulta->setText(QStringLiteral("0,00"));
    txtEstudio->setText(QStringLiteral("0,00"));
    cmbTipo->setFocus();
}

void FrmComCon::cargar_comisiones_consulta() {
    Lista->clear();
    // "(Nuevo)" first, then each rate with the first of the main window's small pictures
    new QTreeWidgetItem(Lista, QStringList{QStringLiteral("(Nuevo)")});
    const auto agregar = [this](const QStringList& textos) {
        auto* i = new QTreeWidgetItem(Lista, textos);
        i->setIcon(0, imagen_cv(1));
    };
    fraSeleccion->setEnabled(false);
    const QString m = empresa().formato_numero;
    try {
        for (const TasaConsulta& t : tasas_consulta(conexion()))
            agregar(QStringList{t.tipo == -1 ? QStringLiteral("Socio") : QStringLiteral("Agregado"),
                                t.inicio.toString(QStringLiteral("dd/MM/yyyy")),
                                t.fin.isValid() ? t.fin.toString(QStringLiteral("dd/MM/yyyy")) : QString(), formatear_numero(t.consulta, m),
                                formatear_numero(t.estudio, m)});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmComCon::abrir(QTreeWidgetItem* item) {
    if (!item) return;
    fraSeleccion->setEnabled(true);
    if (Lista->indexOfTopLevelItem(item) == 0) {
        limpiar_comision_consulta();
        return;
    }
    cmbTipo->setCurrentIndex(item->text(0) == QLatin1String("Socio") ? 0 : 1);
    DtpDesde->setDate(QDate::fromString(item->text(1), QStringLiteral("dd/MM/yyyy")));
    const QDate fin = QDate::fromString(item->text(2), QStringLiteral("dd/MM/yyyy"));
    chkHasta->setChecked(fin.isValid());
    if (fin.isValid()) DtpHasta->setDate(fin);
    txtConsulta->setText(item->text(3));
    txtEstudio->setText(item->text(4));
    cmbTipo->setFocus();
}

void FrmComCon::guardar_comision_consulta() {
    if (cmbTipo->currentIndex() < 0) {
        mostrar_advertencia(QStringLiteral("Tiene que seleccionar un tipo para poder continuar"));
        cmbTipo->setFocus();
        return;
    }
    TasaConsulta t;
    t.tipo = cmbTipo->currentIndex() == 0 ? -1 : 0;
    t.inicio = DtpDesde->date();
    if (chkHasta->isChecked()) t.fin = DtpHasta->date();
    if (!leer_numero_regional(txtConsulta->text(), t.consulta)) t.consulta = 0;
    if (!leer_numero_regional(txtEstudio->text(), t.estudio)) t.estudio = 0;
    try {
        guardar_tasa_consulta(conexion(), t);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    limpiar_comision_consulta();
    cargar_comisiones_consulta();
}

void FrmComCon::eliminar(QTreeWidgetItem* item) {
    if (!item || Lista->indexOfTopLevelItem(item) <= 0) return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar la comisión ") + item->text(0) + QStringLiteral(" con fecha ") + item->text(1) +
                   u'?'))
        return;
    try {
        eliminar_tasa_consulta(conexion(), item->text(0) == QLatin1String("Socio") ? -1 : 0,
                               QDate::fromString(item->text(1), QStringLiteral("dd/MM/yyyy")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cargar_comisiones_consulta();
}

bool FrmComCon::eventFilter(QObject* o, QEvent* e) {
    if (o == Lista && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        eliminar(Lista->currentItem());
        return true;
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace morvel
