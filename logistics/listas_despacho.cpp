#include "logistics/listas_despacho.h"

#include "core/db/procedimientos_logistica.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "logistics/logistica.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>

namespace morvel {

void cargar_transportes(QComboBox* combo, const QString& primer_item) {
    combo->clear();
    combo->addItem(primer_item);
    Recordset rs;
    consultarTransporte(rs, conexion(), QString());
    for (; !rs.eof(); rs.siguiente()) combo->addItem(rs.texto(QStringLiteral("transporte")));
    combo->setCurrentIndex(0);
}

void cargar_choferes_externos(QComboBox* combo, const QString& primer_item, bool con_telefono) {
    combo->clear();
    combo->addItem(primer_item);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT cho_cod, cho_des, cho_pla, cho_veh, cho_tel FROM chofer WHERE cho_sta = 'Activo' "
                            "AND cho_ext = ? ORDER BY cho_des"),
             {int(sesion().dialecto_verdadero)});
    for (; !rs.eof(); rs.siguiente()) {
        QStringList partes{rs.texto(QStringLiteral("cho_cod")), rs.texto(QStringLiteral("cho_des")),
                           rs.texto(QStringLiteral("cho_pla")), rs.texto(QStringLiteral("cho_veh"))};
        if (con_telefono) partes.append(rs.texto(QStringLiteral("cho_tel")));
        combo->addItem(partes.join(QLatin1Char('/')));
    }
    combo->setCurrentIndex(0);
}

void cargar_tipos_pedido(QComboBox* combo) {
    combo->clear();
    combo->addItems({QStringLiteral("(Seleccione)"), QStringLiteral("Tipo Corto"), QStringLiteral("Tipo Largo")});
    combo->setCurrentIndex(0);
}

void seleccionar_transporte(QComboBox* combo, const QString& transporte) {
    if (transporte.isEmpty()) {
        combo->setCurrentIndex(0);
        return;
    }
    int i = combo->findText(transporte, Qt::MatchExactly);
    if (i < 0) {
        // Not among the transport companies: the order keeps its own.
        combo->addItem(transporte);
        i = combo->count() - 1;
    }
    combo->setCurrentIndex(i);
}

void mostrar_datos_transportista(const QString& entrada, std::initializer_list<QLineEdit*> cajas) {
    const QStringList partes = partes_chofer(entrada);
    int i = 0;
    for (QLineEdit* c : cajas) {
        if (i < partes.size()) c->setText(partes[i]);
        ++i;
    }
}

void preparar_lista(QTreeWidget* lista, std::initializer_list<const char*> columnas) {
    QStringList titulos;
    for (const char* c : columnas) titulos.append(QString::fromUtf8(c));
    lista->setColumnCount(int(titulos.size()));
    lista->setHeaderLabels(titulos);
    lista->setRootIsDecorated(false);
    lista->setUniformRowHeights(true);
}

}  // namespace morvel
