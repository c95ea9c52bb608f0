#include "production/frm_b_pro.h"

#include "core/db/busqueda_texto.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

std::vector<FormulaEncontrada> buscar_formulas(int tipo, const QString& texto, int lista_indice, bool* consultada) {
    if (consultada) *consultada = false;
    std::vector<FormulaEncontrada> r;
    const QString t = texto.trimmed();
    if (tipo != 21 && tipo != 29) return r;
    if (tipo == 21 && t.isEmpty()) return r;
    QVariantList v;
    QString sql = QStringLiteral("SELECT e.enc_id, e.enc_lote, e.enc_obser, a.codigo, a.descripcion FROM enccomponente e "
                                 "INNER JOIN articulos a ON e.enc_art = a.codigo WHERE ");
    // the text as a substring of the columns (a "%" or "_" typed is a wildcard)
    const QVariant patron = patron_contiene(texto);
    double n = 0;
    if (!t.isEmpty() && leer_numero_regional(t, n)) {
        sql += condicion_like({QStringLiteral("CAST(e.enc_lote AS CHAR)"), QStringLiteral("CAST(e.enc_id AS CHAR)")}, patron, v);
    } else {
        sql += condicion_like({QStringLiteral("a.codigo"), QStringLiteral("a.descripcion"), QStringLiteral("e.enc_obser")}, patron, v);
    }
    if (tipo == 29) {
        sql += QStringLiteral(" AND e.enc_art IN (SELECT r.ren_art FROM rencomponente r INNER JOIN orden_prod o ON o.op_batch = r.ren_com "
                              "INNER JOIN articulos c ON c.codigo = r.ren_art WHERE o.op_seg = ? "
                              "AND EXISTS (SELECT 1 FROM enccomponente f WHERE f.enc_art = r.ren_art))");
        v << lista_indice;
    }
    sql += QStringLiteral(" ORDER BY e.enc_lote");
    Recordset rs;
    rs.abrir(sql, v);
    if (consultada) *consultada = true;
    for (; !rs.eof(); rs.siguiente()) {
        FormulaEncontrada f;
        f.enc_id = rs.entero(QStringLiteral("enc_id"));
        f.texto = rs.texto(QStringLiteral("codigo")) + QStringLiteral(" - ") + rs.texto(QStringLiteral("descripcion")) +
                  QStringLiteral(" / Nro Lote: ") + rs.texto(QStringLiteral("enc_lote")) + QStringLiteral(" - ") +
                  rs.texto(QStringLiteral("enc_obser"));
        r.push_back(f);
    }
    return r;
}

FrmBPro::FrmBPro(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmBPro"));
    setWindowTitle(QStringLiteral("Orden de Producción"));
    auto* capa = new QVBoxLayout(this);
    txtBuscar = new QLineEdit(this);
    txtBuscar->setObjectName(QStringLiteral("txtBuscar"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setHeaderLabels({QStringLiteral("Descripción"), QStringLiteral("Numero")});
    Lista->setRootIsDecorated(false);
    Lista->setColumnHidden(1, true);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setAutoDefault(false);
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmdSalir->setAutoDefault(false);
    asignar_imagen_boton(cmdAceptar, 2);
    asignar_imagen_boton(cmdSalir, 6);
    capa->addWidget(txtBuscar);
    capa->addWidget(Lista, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdSalir);
    capa->addLayout(botones);
    connect(txtBuscar, &QLineEdit::returnPressed, this, &FrmBPro::buscar_batch);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        if (Lista->topLevelItemCount() > 0) elegir();
    });
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this] { elegir(); });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    resize(560, 380);
    // Each opening is a new instance: it starts from the opener's search.
    traspaso().busqueda_valor2.clear();
    txtBuscar->setText(traspaso().busqueda_texto);
    buscar_batch();
}

void FrmBPro::buscar_batch() {
    bool consultada = false;
    std::vector<FormulaEncontrada> r;
    try {
        r = buscar_formulas(traspaso().busqueda_tipo, txtBuscar->text(), traspaso().produccion_lista_indice, &consultada);
    } catch (const ErrorBD&) {
        Lista->clear();  // a failed search leaves the list empty
        return;
    }
    if (!consultada) return;
    Lista->clear();
    for (const FormulaEncontrada& f : r) {
        auto* item = new QTreeWidgetItem(Lista, {f.texto, QString::number(f.enc_id)});
        Q_UNUSED(item);
    }
    if (Lista->topLevelItemCount() > 0) {
        Lista->setCurrentItem(Lista->topLevelItem(0));
        Lista->setFocus();
    }
}

void FrmBPro::elegir() {
    QTreeWidgetItem* item = Lista->currentItem();
    if (!item) return;
    traspaso().busqueda_valor2 = item->text(1);
    registrar_auditoria(QStringLiteral("Seleccionó en  ") + windowTitle() + QLatin1Char(' ') + item->text(0), this);
    accept();
}

}  // namespace morvel
