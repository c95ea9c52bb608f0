#include "purchases/frm_pro_doc_nf.h"

#include "core/ui/caja_fecha.h"
#include "purchases/caja_proveedor.h"
#include "purchases/compras_diarias.h"
#include "purchases/notas_recepcion.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

FrmProDocNF::FrmProDocNF(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmProDocNF"));
    setWindowTitle(QStringLiteral("Procesar Documentos"));
    auto* v = new QVBoxLayout(this);
    // the header fields stand in the frame "Seleccione"
    auto* fraSeleccione = control<QGroupBox>(this, QStringLiteral("fraSeleccione"));
    fraSeleccione->setTitle(QStringLiteral("Seleccione"));
    auto* f = new QFormLayout(fraSeleccione);
    auto caja = [&](const char* n) { return control<QLineEdit>(this, QString::fromLatin1(n)); };
    txtcodprov = caja("txtcodprov");
    txtNomcli = caja("txtNomcli");
    txtTipo = caja("txtTipo");
    txtcodcli = caja("txtcodcli");
    txtDir = caja("txtDir");
    cmbtipodoc = control<QComboBox>(this, QStringLiteral("cmbtipodoc"));
    txtNrofact = caja("txtNrofact");
    txtnrocontrol = caja("txtnrocontrol");
    txtComentarios = caja("txtComentarios");
    auto fecha = [&](const char* n) {
        auto* d = control<CajaFecha>(this, QString::fromLatin1(n));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setDate(hoy());
        return d;
    };
    DTPFecha = fecha("DTPFecha");
    DTPVence = fecha("DTPVence");
    DTPDeclaracion = fecha("DTPDeclaracion");
    f->addRow(QStringLiteral("Proveedor:"), txtcodprov);
    f->addRow(QString(), txtNomcli);
    f->addRow(QStringLiteral("Rif:"), txtTipo);
    f->addRow(QString(), txtcodcli);
    f->addRow(QStringLiteral("Dirección:"), txtDir);
    f->addRow(QString(), cmbtipodoc);
    f->addRow(QStringLiteral("Nro. Factura:"), txtNrofact);
    f->addRow(QStringLiteral("Nro. control:"), txtnrocontrol);
    f->addRow(QStringLiteral("Fecha Emisión:"), DTPFecha);
    f->addRow(QStringLiteral("Fecha Vence:"), DTPVence);
    f->addRow(QStringLiteral("Fecha Declaración:"), DTPDeclaracion);
    f->addRow(QStringLiteral("Comentarios:"), txtComentarios);
    v->addWidget(fraSeleccione);
    cmdLimpiar = boton_nombre(this, QStringLiteral("cmdLimpiar"), QStringLiteral("Limpiar"));
    cmdProcesar = boton_nombre(this, QStringLiteral("cmdProcesar"), QStringLiteral("Procesar"));
    v->addWidget(cmdLimpiar);
    v->addWidget(cmdProcesar);
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Serie"), QStringLiteral("Número"), QStringLiteral("Subtotal"), QStringLiteral("Exento"),
                            QStringLiteral("Total Iva"), QStringLiteral("Total"), QStringLiteral("Fecha Emisión"),
                            QStringLiteral("Proveedor")});
    Lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    v->addWidget(Lista, 1);
    Barra = control<QStatusBar>(this, QStringLiteral("Barra"));
    v->addWidget(Barra);
    aplicar_estilo_formulario(this);
    connect(cmdLimpiar, &QPushButton::clicked, this, [this] { limpiar_formulario(this); });
    connect(cmdProcesar, &QPushButton::clicked, this, &FrmProDocNF::procesar);
    // Enter and F4 open the supplier search on the typed text, F5 the supplier master; leaving
    // the box (or a code taken) reads the supplier and lists its documents.
    const auto leer_proveedor = [this] {
        const QString codigo = txtcodprov->text().trimmed();
        try {
            if (!codigo.isEmpty()) {
                Recordset rs;
                rs.abrir(QStringLiteral("SELECT tipo, codigo, nombre, direccion FROM proveedor WHERE codprov = ?"), {codigo});
                if (!rs.eof()) {
                    txtTipo->setText(rs.texto(QStringLiteral("tipo")));
                    txtcodcli->setText(rs.texto(QStringLiteral("codigo")));
                    txtNomcli->setText(rs.texto(QStringLiteral("nombre")));
                    txtDir->setText(rs.texto(QStringLiteral("direccion")));
                    cmbtipodoc->setFocus();
                }
            }
            listar_documentos_no_fiscales();
        } catch (const ErrorBD&) {
        }
    };
    conectar_caja_proveedor(txtcodprov, cmbtipodoc, leer_proveedor, Barra, "F4 ver lista de proveedores,F5 agregar un nuevo Proveedor", true);
}

void FrmProDocNF::listar_documentos_no_fiscales() {
    Lista->clear();
    Barra->showMessage(QStringLiteral("F4 ver lista de proveedores,F5 agregar un nuevo Proveedor"));
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT a.tipo_doc, a.numero, a.fecha_emision, a.subtotal, a.total, a.tiva, a.total_excento, a.codprov "
                            "FROM enccompra a INNER JOIN tipo_doc b ON b.td_tipo = a.tipo_doc WHERE b.td_fiscal = 0 AND "
                            "a.status <> 'ANULADO' AND a.codprov = ? ORDER BY a.fecha_emision, a.numero"),
             {txtcodprov->text().trimmed()});
    for (; !rs.eof(); rs.siguiente()) {
        // the values in their regional text form: the date as dd/mm/yyyy, the amounts with a
        // decimal comma
        QStringList c{rs.texto(QStringLiteral("tipo_doc")), rs.texto(QStringLiteral("numero"))};
        for (const char* n : {"subtotal", "total_excento", "tiva", "total"}) c << numero_editable(rs.doble(QString::fromLatin1(n)));
        c << rs.fecha(QStringLiteral("fecha_emision")).toString(QStringLiteral("dd/MM/yyyy")) << rs.texto(QStringLiteral("codprov"));
        Lista->addTopLevelItem(new QTreeWidgetItem(c));
    }
}

void FrmProDocNF::procesar() {
    const QString codprov = txtcodprov->text().trimmed();
    if (codprov.isEmpty() || txtcodcli->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar un proveedor para continuar"));
        return;
    }
    std::vector<FilaCompraDiaria> elegidas;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = Lista->topLevelItem(i);
        if (!it->isSelected()) continue;
        FilaCompraDiaria f;
        f.tipo_doc = it->text(0);
        f.numero = it->text(1);
        f.codprov = codprov;
        f.tipo = txtTipo->text();
        f.codcli = txtcodcli->text();
        f.razonsocial = txtNomcli->text();
        f.direccion = txtDir->text();
        elegidas.push_back(f);
    }
    if (elegidas.empty()) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar al menos un documento"));
        return;
    }
    try {
        renglones_notas_marcadas(elegidas, codprov);
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
        return;
    }
    preparar_compra_con_renglones();
    QWidget* compras = formulario(QStringLiteral("FrmCompras"));
    if (!compras) {
        mostrar_advertencia(mensaje_no_disponible(QStringLiteral("Compras")));
        return;
    }
    const std::pair<const char*, QString> textos[] = {
        {"txtNrofact", txtNrofact->text().trimmed()}, {"txtnrocontrol", txtnrocontrol->text().trimmed()}, {"txtComentarios", txtComentarios->text()}};
    for (const auto& [nombre, valor] : textos)
        if (auto* c = compras->findChild<QLineEdit*>(QString::fromLatin1(nombre))) c->setText(valor);
    compras->setProperty("fechas_origen", QVariantList{DTPFecha->date(), DTPVence->date(), DTPDeclaracion->date()});
    mostrar_formulario_modal(compras);
    listar_documentos_no_fiscales();
}

}  // namespace morvel
