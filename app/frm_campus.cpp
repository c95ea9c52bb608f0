#include "app/frm_campus.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/consultas.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

QList<Sucursal> listar_sucursales(Conexion& c) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT cam_id, cam_des, cam_dir, cam_tel1, cam_tel2, cam_email FROM campus ORDER BY cam_id"));
    QList<Sucursal> r;
    for (; !rs.eof(); rs.siguiente())
        r.append({rs.entero(QStringLiteral("cam_id")), rs.texto(QStringLiteral("cam_des")), rs.texto(QStringLiteral("cam_dir")),
                  rs.texto(QStringLiteral("cam_tel1")), rs.texto(QStringLiteral("cam_tel2")), rs.texto(QStringLiteral("cam_email"))});
    return r;
}

int guardar_sucursal(Conexion& c, const Sucursal& x) {
    // The columns take no Null: an empty box is an empty text.
    const Sucursal s{x.id,
                     texto_columna(x.des),
                     texto_columna(x.dir),
                     texto_columna(x.tel1),
                     texto_columna(x.tel2),
                     texto_columna(x.email)};
    if (s.id == 0) {
        c.ejecutar(QStringLiteral("INSERT INTO campus (cam_des, cam_dir, cam_tel1, cam_tel2, cam_email) VALUES (?, ?, ?, ?, ?)"),
                   {s.des, s.dir, s.tel1, s.tel2, s.email});
        return static_cast<int>(c.ultimo_id());
    }
    c.ejecutar(QStringLiteral("UPDATE campus SET cam_des = ?, cam_dir = ?, cam_tel1 = ?, cam_tel2 = ?, cam_email = ? WHERE cam_id = ?"),
               {s.des, s.dir, s.tel1, s.tel2, s.email, s.id});
    return s.id;
}

namespace {
QLineEdit* caja(QWidget* p, const char* n) {
    auto* t = new QLineEdit(p);
    t->setObjectName(QString::fromLatin1(n));
    return t;
}
}  // namespace

FrmCampus::FrmCampus(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmCampus"));
    setWindowTitle(QStringLiteral("Campus"));
    ListCampus = new QTreeWidget(this);
    ListCampus->setObjectName(QStringLiteral("ListCampus"));
    ListCampus->setRootIsDecorated(false);
    ListCampus->setHeaderLabels({QStringLiteral("Id"), QStringLiteral("Nombre"), QStringLiteral("Direccion"), QStringLiteral("Tel1"),
                                 QStringLiteral("tel2"), QStringLiteral("correo")});
    txtCamId = caja(this, "txtCamId");
    txtCamId->setVisible(false);
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    txtCamDes = caja(marco, "txtCamDes");
    txtCamDir = caja(marco, "txtCamDir");
    txtCamTel1 = caja(marco, "txtCamTel1");
    txtCamTel2 = caja(marco, "txtCamTel2");
    txtCamCorreo = caja(marco, "txtCamCorreo");
    auto* f = new QFormLayout(marco);
    f->addRow(QStringLiteral("Razón Social:"), txtCamDes);
    f->addRow(QStringLiteral("Dirección:"), txtCamDir);
    auto* tel = new QHBoxLayout;
    tel->addWidget(txtCamTel1);
    tel->addWidget(txtCamTel2);
    f->addRow(QStringLiteral("Teléfonos:"), tel);
    f->addRow(QStringLiteral("Correo:"), txtCamCorreo);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setAutoDefault(false);
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmdSalir->setAutoDefault(false);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(ListCampus);
    capa->addWidget(marco);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdAceptar);
    b->addWidget(cmdSalir);
    capa->addLayout(b);
    connect(ListCampus, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { elegir(i); });
    connect(cmdAceptar, &QPushButton::clicked, this, &FrmCampus::aceptar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    aplicar_estilo_formulario(this);
    asignar_imagen_boton(cmdAceptar, 2);
    asignar_imagen_boton(cmdSalir, 6);
    try {
        cargar_lista_sucursales();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCampus::agregar_fila_sucursal(const QString& id, const QString& nombre, const QString& direccion, const QString& tel1,
                                      const QString& tel2, const QString& correo) {
    ListCampus->addTopLevelItem(new QTreeWidgetItem(QStringList{id, nombre, direccion, tel1, tel2, correo}));
}

void FrmCampus::cargar_lista_sucursales() {
    ListCampus->clear();
    txtCamId->setText(QStringLiteral("(Nuevo)"));
    for (QLineEdit* t : {txtCamDes, txtCamDir, txtCamTel1, txtCamTel2, txtCamCorreo}) t->clear();
    agregar_fila_sucursal(QStringLiteral("(Nuevo)"), {}, {}, {}, {}, {});
    for (const Sucursal& s : listar_sucursales(conexion()))
        agregar_fila_sucursal(QString::number(s.id), s.des, s.dir, s.tel1, s.tel2, s.email);
}

void FrmCampus::elegir(QTreeWidgetItem* item) {
    if (!item) return;
    txtCamId->setText(item->text(0));
    txtCamDes->setText(item->text(1));
    txtCamDir->setText(item->text(2));
    txtCamTel1->setText(item->text(3));
    txtCamTel2->setText(item->text(4));
    txtCamCorreo->setText(item->text(5));
    txtCamDes->setFocus();
}

void FrmCampus::aceptar() {
    if (txtCamDes->text().trimmed().isEmpty()) return mostrar_advertencia(QStringLiteral("Debe especificar un nombre"));
    if (txtCamDir->text().trimmed().isEmpty()) return mostrar_advertencia(QStringLiteral("Debe especificar una dirección"));
    if (!preguntar(QStringLiteral("¿Confirmar registrar la información?"))) return;
    try {
        guardar_sucursal();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCampus::guardar_sucursal() {
    const bool nuevo = txtCamId->text() == QLatin1String("(Nuevo)");
    morvel::guardar_sucursal(conexion(), {nuevo ? 0 : txtCamId->text().toInt(), txtCamDes->text(), txtCamDir->text(),
                                          txtCamTel1->text(), txtCamTel2->text(), txtCamCorreo->text()});
    cargar_lista_sucursales();
}

}  // namespace morvel
