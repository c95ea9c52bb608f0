#include "sales/frm_asig_ven.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

std::vector<DocumentoAsignacion> listar_documentos_asignacion(const QString& tipo, const QDate& desde, const QDate& hasta,
                                                              bool solo_sin_vendedor) {
    QString sql = QStringLiteral("SELECT e.tipo_doc, e.numero, e.fecha_emision, t.nombre, t.apellido FROM encventa e "
                                 "LEFT JOIN trabajador t ON e.vendedor = t.id_trabajador "
                                 "WHERE e.fecha_emision >= ? AND e.fecha_emision < ? AND e.tipo_doc = ?");
    if (solo_sin_vendedor) sql += QStringLiteral(" AND (t.nombre IS NULL OR t.nombre = '')");
    Recordset rs;
    rs.abrir(sql, {desde, hasta.addDays(1), tipo});
    std::vector<DocumentoAsignacion> filas;
    for (; !rs.eof(); rs.siguiente())
        filas.push_back({rs.texto(QStringLiteral("tipo_doc")), rs.entero(QStringLiteral("numero")), rs.fecha(QStringLiteral("fecha_emision")),
                         rs.texto(QStringLiteral("nombre")) + QLatin1Char(' ') + rs.texto(QStringLiteral("apellido"))});
    return filas;
}

void asignar_vendedor_documentos(int id_trabajador, const std::vector<std::pair<QString, int>>& documentos) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        for (const auto& [tipo, numero] : documentos)
            c.ejecutar(QStringLiteral("UPDATE encventa SET vendedor = ? WHERE tipo_doc = ? AND numero = ?"), {id_trabajador, tipo, numero});
    });
}

FrmAsigVen::FrmAsigVen(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmAsigVen"));
    setWindowTitle(QStringLiteral("Asignar Vendedores"));
    auto fecha = [this](const char* nombre) {
        auto* f = new CajaFecha(this);
        f->setObjectName(QString::fromLatin1(nombre));
        f->setCalendarPopup(true);
        f->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        return f;
    };
    DTPDesde = fecha("DTPDesde");
    DTPHasta = fecha("DTPHasta");
    cmbtipodoc = new QComboBox(this);
    cmbtipodoc->setObjectName(QStringLiteral("cmbtipodoc"));
    cmbVendedor = new QComboBox(this);
    cmbVendedor->setObjectName(QStringLiteral("cmbVendedor"));
    chkSolo = new QCheckBox(QStringLiteral("Solo documentos sin vendedor"), this);
    chkSolo->setObjectName(QStringLiteral("chkSolo"));
    cmdVer = new QPushButton(QStringLiteral("Ver"), this);
    cmdVer->setObjectName(QStringLiteral("cmdVer"));
    ListDoc = new QTreeWidget(this);
    ListDoc->setObjectName(QStringLiteral("ListDoc"));
    ListDoc->setRootIsDecorated(false);
    ListDoc->setHeaderLabels({QStringLiteral("Serie"), QStringLiteral("Documento"), QStringLiteral("Fecha"), QStringLiteral("Vendedor")});
    chkTodos = new QCheckBox(QStringLiteral("Seleccionar Todos"), this);
    chkTodos->setObjectName(QStringLiteral("chkTodos"));
    cmdAceptar = new QPushButton(QStringLiteral("Actualizar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));

    auto* capa = new QVBoxLayout(this);
    auto* filtros = new QGridLayout;
    filtros->addWidget(new QLabel(QStringLiteral("Desde:"), this), 0, 0);
    filtros->addWidget(DTPDesde, 0, 1);
    filtros->addWidget(DTPHasta, 0, 2);
    filtros->addWidget(new QLabel(QStringLiteral("Serie:"), this), 1, 0);
    filtros->addWidget(cmbtipodoc, 1, 1);
    filtros->addWidget(chkSolo, 1, 2);
    filtros->addWidget(cmdVer, 1, 3);
    filtros->addWidget(new QLabel(QStringLiteral("Vendedor:"), this), 2, 0);
    filtros->addWidget(cmbVendedor, 2, 1, 1, 2);
    capa->addLayout(filtros);
    capa->addWidget(ListDoc);
    auto* botones = new QHBoxLayout;
    botones->addWidget(chkTodos);
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdSalir);
    capa->addLayout(botones);
    resize(620, 480);

    connect(cmdVer, &QPushButton::clicked, this, &FrmAsigVen::ver);
    connect(cmdAceptar, &QPushButton::clicked, this, &FrmAsigVen::aceptar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(chkTodos, &QCheckBox::clicked, this, &FrmAsigVen::marcar_todos_documentos);

    // Load.
    const QDate h = hoy();
    DTPDesde->setDate(QDate(h.year(), h.month(), 1));
    DTPHasta->setDate(h);
    const Sesion& s = sesion();
    cargar_combo(QStringLiteral("(Seleccione)"), cmbVendedor,
                 QStringLiteral("SELECT id_trabajador, ") + s.concatenar(QStringLiteral("nombre"), QStringLiteral("apellido")) +
                     QStringLiteral(" FROM trabajador WHERE vendedor = ") + QString::number(s.dialecto_verdadero));
    cargar_tipos_doc_vendedor(cmbtipodoc, -1, 0, 0, 0, 0, -1, 0, 0, 0);
    aplicar_estilo_formulario(this);
}

void FrmAsigVen::ver() {
    if (cmbtipodoc->currentText().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar una serie"));
        return;
    }
    cargar_documentos_asignacion();
}

void FrmAsigVen::cargar_documentos_asignacion() {
    ListDoc->clear();
    try {
        for (const DocumentoAsignacion& d :
             listar_documentos_asignacion(cmbtipodoc->currentText().trimmed(), DTPDesde->date(), DTPHasta->date(), chkSolo->isChecked())) {
            auto* item = new QTreeWidgetItem(ListDoc, {d.tipo, QString::number(d.numero), d.fecha.toString(QStringLiteral("dd/MM/yyyy")), d.vendedor});
            item->setCheckState(0, Qt::Unchecked);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmAsigVen::aceptar() {
    if (cmbVendedor->currentIndex() <= 0) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar un vendedor"));
        return;
    }
    if (ListDoc->topLevelItemCount() == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        return;
    }
    if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma realizar la actualización?")) != Respuesta::Si) return;
    std::vector<std::pair<QString, int>> documentos;
    for (int i = 0; i < ListDoc->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = ListDoc->topLevelItem(i);
        if (it->checkState(0) == Qt::Checked) documentos.emplace_back(it->text(0), it->text(1).toInt());
    }
    try {
        asignar_vendedor_documentos(valor_oculto_combo(cmbVendedor->currentText()).toInt(), documentos);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    cargar_documentos_asignacion();
}

void FrmAsigVen::marcar_todos_documentos() {
    const Qt::CheckState estado = chkTodos->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < ListDoc->topLevelItemCount(); ++i) ListDoc->topLevelItem(i)->setCheckState(0, estado);
}

}  // namespace morvel
