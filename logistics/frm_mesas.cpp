#include "logistics/frm_mesas.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/numeros.h"
#include "core/rutinas/sql_comun.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "logistics/listas_despacho.h"
#include "logistics/logistica.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace morvel {

FrmMesas::FrmMesas(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmMesas"));
    setWindowTitle(QStringLiteral("Mesas"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    preparar_lista(Lista, {"ID", "Descripción", "Ubicación"});
    // 2,215, 3,175 and 3,175 twips at 15 twips a pixel
    Lista->setColumnWidth(0, 148);
    Lista->setColumnWidth(1, 212);
    Lista->setColumnWidth(2, 212);
    auto caja = [this](const char* nombre) {
        auto* c = new QLineEdit(this);
        c->setObjectName(QString::fromLatin1(nombre));
        return c;
    };
    txtId = caja("txtId");
    txtDescrip = caja("txtDescrip");
    txtUbicacion = caja("txtUbicacion");
    auto boton = [this](const char* nombre, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        return b;
    };
    cmdAdd = boton("cmdAdd", QStringLiteral("Guardar"));
    cmdEliminar = boton("cmdEliminar", QStringLiteral("Eliminar"));
    cmdSalir = boton("cmdSalir", QStringLiteral("Salir"));
    auto* datos = new QFormLayout;
    datos->addRow(QStringLiteral("Id:"), txtId);
    datos->addRow(QStringLiteral("Nombre:"), txtDescrip);
    datos->addRow(QStringLiteral("Ubicación Física:"), txtUbicacion);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAdd);
    botones->addWidget(cmdEliminar);
    botones->addWidget(cmdSalir);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Lista);
    capa->addLayout(datos);
    capa->addLayout(botones);

    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { elegir(Lista->indexOfTopLevelItem(i)); });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmMesas::guardar);
    connect(cmdEliminar, &QPushButton::clicked, this, &FrmMesas::eliminar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    aplicar_estilo_formulario(this);
    cargar_mesas();
}

void FrmMesas::cargar_mesas() {
    Lista->clear();
    new QTreeWidgetItem(Lista, QStringList{QStringLiteral("(Nuevo)")});
    Recordset rs;
    try {
        rs.abrir(QStringLiteral("SELECT id, descripcion, ubicacion FROM mesas ORDER BY id"));
        for (; !rs.eof(); rs.siguiente()) {
            new QTreeWidgetItem(Lista, QStringList{rs.texto(QStringLiteral("id")), rs.texto(QStringLiteral("descripcion")),
                                                   rs.texto(QStringLiteral("ubicacion"))});
            traspaso().cantidad_marcados = Lista->topLevelItemCount();
        }
    } catch (const ErrorBD& e) {
        cerrar_recordset(rs);
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmMesas::limpiar_mesa() {
    txtId->clear();
    txtDescrip->clear();
    txtUbicacion->clear();
    txtId->setFocus();
}

void FrmMesas::elegir(int fila) {
    limpiar_mesa();
    const QTreeWidgetItem* i = Lista->topLevelItem(fila);
    if (fila <= 0 || !i) return;
    txtId->setText(i->text(0));
    txtDescrip->setText(i->text(1));
    txtUbicacion->setText(i->text(2));
    txtDescrip->setFocus();
}

void FrmMesas::guardar() {
    if (!es_numerico(txtId->text())) {
        mostrar_advertencia(QStringLiteral("Debe especificar un número de mesa"));
        return;
    }
    const double numero = a_numero(txtId->text());
    if (!(numero > 0)) {
        mostrar_advertencia(QStringLiteral("Debe especificar un número de mesa mayor a cero (0)"));
        return;
    }
    // A table number is a whole number: one with decimals is refused.
    if (numero != std::floor(numero) || numero > 2147483647.0) {
        mostrar_advertencia(QStringLiteral("Debe especificar un número de mesa"));
        return;
    }
    if (txtDescrip->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una descripción de mesa"));
        return;
    }
    if (txtUbicacion->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una ubicación"));
        return;
    }
    try {
        guardar_mesa(int(numero), txtDescrip->text(), txtUbicacion->text());
    } catch (const RechazoLogistica& e) {
        mostrar_advertencia(e.mensaje());
        return;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    limpiar_mesa();
    cargar_mesas();
}

void FrmMesas::eliminar() {
    if (!es_numerico(txtId->text())) return;
    const double numero = a_numero(txtId->text());
    if (!preguntar(QStringLiteral("¿Confima eliminar la mesa # ") + txtId->text() + QStringLiteral("?"))) return;
    try {
        // a number with decimals names no table: nothing is deleted
        if (numero == std::floor(numero) && std::fabs(numero) <= 2147483647.0) eliminar_mesa(int(numero));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    limpiar_mesa();
    cargar_mesas();
}

}  // namespace morvel
