#include "logistics/frm_des_op.h"

#include "core/traspaso.h"
#include "core/ui/formularios.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace morvel {

FrmDesOP::FrmDesOP(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmDesOP"));
    setWindowTitle(QStringLiteral("Seleccione la Opción"));
    auto* marco = new QGroupBox(this);
    // two pictures that take a click, each with its description beside it
    auto imagen = [this, marco](const char* nombre, QStyle::StandardPixmap dibujo, const QString& opcion) {
        auto* b = new QPushButton(marco);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setFlat(true);
        b->setIcon(style()->standardIcon(dibujo));
        b->setIconSize(QSize(48, 48));
        b->setAccessibleName(opcion);
        return b;
    };
    Image1 = imagen("Image1", QStyle::SP_ArrowDown, QStringLiteral("Descarga Automática"));
    Imgvta = imagen("Imgvta", QStyle::SP_FileDialogDetailedView, QStringLiteral("Descarga Manual"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    auto texto = [marco](const QString& t) {
        auto* l = new QLabel(t, marco);
        l->setWordWrap(true);
        return l;
    };
    auto* rejilla = new QGridLayout(marco);
    rejilla->addWidget(Image1, 0, 0);
    rejilla->addWidget(texto(QStringLiteral("Realiza despacho al pedido seleccionado y lo descarga del almacén, rebajando la "
                                            "cantidad solicitada (Descarga Automática)")),
                       0, 1);
    rejilla->addWidget(Imgvta, 1, 0);
    rejilla->addWidget(texto(QStringLiteral("Realiza despacho al pedido seleccionado con facturas y no lo descarga del almacén, "
                                            "dejando al pedido pendiente (Descarga Manual)")),
                       1, 1);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(marco);
    capa->addWidget(cmdSalir, 0, Qt::AlignRight);
    connect(Image1, &QPushButton::clicked, this, [this] { elegir(1); });
    connect(Imgvta, &QPushButton::clicked, this, [this] { elegir(2); });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmDesOP::elegir(int opcion) {
    close();
    Traspaso& t = traspaso();
    t.cierre_documento_tipo = short(opcion == 1 ? 1 : 2);
    t.cierre_documento_modo = short(opcion == 1 ? 1 : 0);
    // The closing window opens with its line grid shown: its "Avanzado >>>" button hidden.
    QWidget* cerrar = formulario(QStringLiteral("FrmCerrarDoc"));
    if (!cerrar) {
        mostrar_formulario_por_nombre(QStringLiteral("FrmCerrarDoc"));
        return;
    }
    if (auto* avanzado = cerrar->findChild<QWidget*>(QStringLiteral("cmdAvanzado"))) avanzado->setVisible(false);
    mostrar_formulario_modal(cerrar);
}

}  // namespace morvel
