#include "masters/frm_bus_asi.h"

#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "masters/busqueda_catalogo.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {
const QString kAplicacion = QStringLiteral("Melquin");
const QString kSeccion = QStringLiteral("RegPNO");
const QString kClave = QStringLiteral("vt");

QPushButton* boton(const QString& nombre, const QString& texto, QWidget* padre)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    return b;
}
}  // namespace

FrmBusAsi::FrmBusAsi(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmBusAsi"));
    setWindowTitle(QStringLiteral("Buscar"));
    setProperty("Tag", QStringLiteral("Movimientos"));

    txtBuscar = new QLineEdit(this);
    txtBuscar->setObjectName(QStringLiteral("txtBuscar"));
    txtBuscar->setPlaceholderText(QStringLiteral("Coloque parte del código o descripción"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setHeaderLabels({QStringLiteral("Descripción"), QStringLiteral("tipo"), QStringLiteral("codigo")});
    Lista->setRootIsDecorated(false);
    Lista->setColumnHidden(1, true);
    Lista->setColumnHidden(2, true);
    Lista->installEventFilter(this);
    chkVer = new QCheckBox(QStringLiteral("Ver Código"), this);
    chkVer->setObjectName(QStringLiteral("chkVer"));
    chkVer->setChecked(true);
    chkTodos = new QCheckBox(QStringLiteral("Incluir Liquidados"), this);
    chkTodos->setObjectName(QStringLiteral("chkTodos"));
    chkTodos->setVisible(false);
    cmdAceptar = boton(QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"), this);
    cmdSalir = boton(QStringLiteral("cmdSalir"), QStringLiteral("Salir"), this);
    cmdBuscar = boton(QStringLiteral("cmdBuscar"), QStringLiteral("Clientes"), this);

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(txtBuscar);
    capa->addWidget(Lista);
    auto* marcas = new QHBoxLayout;
    marcas->addWidget(chkVer);
    marcas->addWidget(chkTodos);
    marcas->addStretch();
    capa->addLayout(marcas);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdBuscar);
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdSalir);
    capa->addLayout(botones);
    resize(520, 420);

    // Load.
    aplicar_estilo_formulario(this);
    asignar_imagen_boton(cmdAceptar, 2);
    asignar_imagen_boton(cmdBuscar, 3);
    asignar_imagen_boton(cmdSalir, 6);
    chkTodos->setChecked(leer_ajuste(kAplicacion, kSeccion, kClave, QStringLiteral("0")).toString() == QLatin1String("1"));
    const int tipo = traspaso().busqueda_tipo;
    switch (tipo) {
    case 0:
        cmdBuscar->setText(QStringLiteral("Plan Ctas"));
        formulario_maestro_ = QStringLiteral("FrmCtaCont");
        break;
    case 1:
        cmdBuscar->setVisible(false);
        chkTodos->setVisible(true);
        chkTodos->setText(QStringLiteral("Incluir Inactivos"));
        break;
    case 2:
    case 24:
        cmdBuscar->setText(QStringLiteral("Clientes"));
        formulario_maestro_ = QStringLiteral("FrmCli");
        break;
    case 3:
        cmdBuscar->setText(QStringLiteral("Proveedor"));
        formulario_maestro_ = QStringLiteral("FrmPro");
        break;
    case 10:
        cmdBuscar->setEnabled(false);
        chkTodos->setVisible(true);
        chkTodos->setText(QStringLiteral("Incluir Liquidados"));
        break;
    case 23:
        cmdBuscar->setText(QStringLiteral("Médicos"));
        formulario_maestro_ = QStringLiteral("FrmMed");
        break;
    default:
        cmdBuscar->setEnabled(false);
        break;
    }
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);

    connect(txtBuscar, &QLineEdit::returnPressed, this, &FrmBusAsi::llenar_lista_busqueda);
    connect(chkVer, &QCheckBox::clicked, this, &FrmBusAsi::llenar_lista_busqueda);
    connect(chkTodos, &QCheckBox::clicked, this, [this] {
        guardar_ajuste(kAplicacion, kSeccion, kClave, chkTodos->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(cmdBuscar, &QPushButton::clicked, this, &FrmBusAsi::abrir_maestro);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        if (Lista->topLevelItemCount() > 0)
            aceptar(true);
    });
    // A double-click anywhere on the list accepts its selected item, and says so when there is none.
    Lista->viewport()->installEventFilter(this);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    // First activation.
    activar();
}

void FrmBusAsi::activar()
{
    txtBuscar->setText(traspaso().busqueda_texto);
    llenar_lista_busqueda();
}

void FrmBusAsi::llenar_lista_busqueda()
{
    if (llenando_)
        return;  // a fill is running: the second search waits for nothing and is dropped
    ParametrosBusqueda p;
    p.tipo = traspaso().busqueda_tipo;
    p.texto = txtBuscar->text();
    p.incluir_todos = chkTodos->isChecked();
    p.cirugia_paciente = traspaso().cirugia_paciente;
    p.produccion_lista_indice = traspaso().produccion_lista_indice;
    const auto consulta = consulta_busqueda(p);
    if (!consulta)
        return;
    llenando_ = true;
    Recordset& rs = sesion().rs_formulario;
    cerrar_recordset(rs);
    try {
        rs.abrir(consulta->sql, consulta->valores);
    } catch (const ErrorBD&) {
        Lista->clear();
        llenando_ = false;
        return;
    }
    Lista->clear();
    const bool ver = chkVer->isChecked();
    int n = 0;
    try {
        for (; !rs.eof(); rs.siguiente()) {
            if (++n % 200 == 0)
                QCoreApplication::processEvents();
            auto* item = new QTreeWidgetItem;
            if (p.tipo == 34) {
                const FilaProduccion f = fila_produccion(rs);
                item->setText(0, f.texto);
                item->setText(1, f.tipo);
                item->setText(2, f.codigo);
            } else {
                const QString codigo = rs.texto(QStringLiteral("codigo"));
                item->setText(0, texto_item_busqueda(codigo, rs.texto(QStringLiteral("descripcion")), ver));
                item->setText(1, rs.texto(QStringLiteral("tipo")));
                item->setText(2, codigo);
            }
            Lista->addTopLevelItem(item);
        }
    } catch (const ErrorBD&) {
        // The rows read before the failure stay listed.
    }
    cerrar_recordset(rs);
    llenando_ = false;
    if (Lista->topLevelItemCount() > 0) {
        Lista->setCurrentItem(Lista->topLevelItem(0));
        Lista->setFocus();
    }
}

void FrmBusAsi::aceptar(bool con_auditoria)
{
    QTreeWidgetItem* item = Lista->currentItem();
    if (!item) {
        if (con_auditoria)
            mostrar_advertencia(QString(), QStringLiteral("No hay ningún elemento seleccionado"));
        return;
    }
    traspaso().busqueda_codigo = item->text(2);
    traspaso().busqueda_valor2 = item->text(1);
    if (con_auditoria)
        registrar_auditoria(QStringLiteral("Seleccionó en  ") + windowTitle() + QLatin1Char(' ') + item->text(0), this);
    accept();
}

void FrmBusAsi::abrir_maestro()
{
    if (formulario_maestro_.isEmpty())
        return;
    contexto_menu().refrescar_al_volver = false;
    if (traspaso().busqueda_tipo == 23)
        traspaso().medico_id = 0;
    if (QWidget* f = formulario(formulario_maestro_))
        mostrar_formulario_modal(f);
    activar();
}

bool FrmBusAsi::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Lista->viewport() && evento->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        aceptar(true);
        return true;
    }
    if (objeto == Lista && evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(evento)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (Lista->topLevelItemCount() > 0)
                aceptar(false);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

QString buscar_en_catalogo(int tipo, const QString& texto)
{
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_tipo = tipo;
    t.busqueda_texto = texto;
    FrmBusAsi f;
    ui().ejecutar_modal(f);
    return t.busqueda_codigo;
}

}  // namespace morvel
