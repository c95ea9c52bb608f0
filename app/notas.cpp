#include "app/notas.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

std::optional<NotaAgenda> leer_nota(Conexion& c, int id) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT cno_des, cno_usu FROM cnotas WHERE cno_id = ?"), {id});
    if (rs.eof()) return std::nullopt;
    return NotaAgenda{rs.texto(QStringLiteral("cno_des")), rs.texto(QStringLiteral("cno_usu"))};
}

int guardar_nota(Conexion& c, int id, const QString& texto_nota, const QString& autor) {
    const QString texto = texto_nota.isNull() ? QStringLiteral("") : texto_nota;
    if (id != 0) {
        c.ejecutar(QStringLiteral("UPDATE cnotas SET cno_des = ? WHERE cno_id = ?"), {texto, id});
        return id;
    }
    for (int intento = 0;; ++intento) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT MAX(cno_id) AS m FROM cnotas"));
        const int nuevo = rs.entero(QStringLiteral("m")) + 1;
        rs.cerrar();
        try {
            unidad_de_trabajo(c, [&] {
                c.ejecutar(QStringLiteral("INSERT INTO cnotas (cno_id, cno_des, cno_usu, cno_fec) VALUES (?, ?, ?, ?)"),
                           {nuevo, texto, autor, hoy()});
                c.ejecutar(QStringLiteral("INSERT INTO ncomp (nco_id, nco_usu) VALUES (?, ?)"), {nuevo, autor});
            });
            return nuevo;
        } catch (const ErrorBD&) {
            // Another station drew the same id: draw again, a few times.
            if (intento >= 4) throw;
        }
    }
}

void eliminar_nota(Conexion& c, int id) {
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("DELETE FROM ncomp WHERE nco_id = ?"), {id});
        c.ejecutar(QStringLiteral("DELETE FROM cnotas WHERE cno_id = ?"), {id});
    });
}

bool nota_compartida_con_usuario(Conexion& c, int id, const QString& login) {
    try {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT nco_id FROM ncomp WHERE nco_id = ? AND nco_usu = ?"), {id, login});
        return !rs.eof();
    } catch (const ErrorBD&) {
        return false;
    }
}

void marcar_nota_leida(Conexion& c, int id, const QString& login, bool leida) {
    if (leida) {
        c.ejecutar(QStringLiteral("UPDATE ncomp SET nco_ver = 0 WHERE nco_id = ? AND nco_usu = ?"), {id, login});
        return;
    }
    // Update-then-insert as one unit: two stations never add the user's row twice.
    unidad_de_trabajo(c, [&] {
        if (c.ejecutar(QStringLiteral("UPDATE ncomp SET nco_ver = 1 WHERE nco_id = ? AND nco_usu = ?"), {id, login}) == 0)
            c.ejecutar(QStringLiteral("INSERT INTO ncomp (nco_id, nco_usu, nco_ver) VALUES (?, ?, 1)"), {id, login});
    });
}

void compartir_nota(Conexion& c, int id, const QString& login, bool compartir) {
    if (compartir)
        c.ejecutar(QStringLiteral("INSERT INTO ncomp (nco_id, nco_usu) VALUES (?, ?)"), {id, login});
    else
        c.ejecutar(QStringLiteral("DELETE FROM ncomp WHERE nco_id = ? AND nco_usu = ?"), {id, login});
}

QList<std::pair<QString, QString>> usuarios_para_compartir(Conexion& c, const QString& actual) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT nombre, id_login FROM vendedores"));
    QList<std::pair<QString, QString>> r;
    for (; !rs.eof(); rs.siguiente()) {
        const QString login = rs.texto(QStringLiteral("id_login"));
        if (login.compare(actual, Qt::CaseInsensitive) == 0) continue;
        r.append({rs.texto(QStringLiteral("nombre")), login});
    }
    return r;
}

QString usuario_notas() {
    return leer_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("Usr")).toString();
}

namespace {
void error(const std::exception& e) {
    const auto* bd = dynamic_cast<const ErrorBD*>(&e);
    mostrar_advertencia(QString(), bd ? bd->mensaje() : QString::fromUtf8(e.what()));
}
}  // namespace

// ------------------------------------------------------------------ FrmNotas

FrmNotas::FrmNotas(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmNotas"));
    setWindowTitle(QStringLiteral("Notas"));
    txtNota = new QPlainTextEdit(this);
    txtNota->setObjectName(QStringLiteral("txtNota"));
    cmdAdd = new QPushButton(QStringLiteral("Guardar"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdEliminar = new QPushButton(QStringLiteral("Eliminar"), this);
    cmdEliminar->setObjectName(QStringLiteral("cmdEliminar"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmdCompartir = new QLabel(QStringLiteral("<u>Compartir Con...</u>"), this);
    cmdCompartir->setObjectName(QStringLiteral("cmdCompartir"));
    cmdCompartir->setCursor(Qt::PointingHandCursor);
    cmdCompartir->installEventFilter(this);
    ChkDejar = new QCheckBox(QStringLiteral("Leído"), this);
    ChkDejar->setObjectName(QStringLiteral("ChkDejar"));
    ChkDejar->setVisible(false);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(txtNota);
    auto* b = new QHBoxLayout;
    b->addWidget(cmdCompartir);
    b->addWidget(ChkDejar);
    b->addStretch();
    for (QPushButton* x : {cmdAdd, cmdEliminar, cmdSalir}) {
        x->setAutoDefault(false);
        b->addWidget(x);
    }
    capa->addLayout(b);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmNotas::guardar);
    connect(cmdEliminar, &QPushButton::clicked, this, &FrmNotas::eliminar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(ChkDejar, &QCheckBox::clicked, this, &FrmNotas::marcar_leido);
    aplicar_estilo_formulario(this);
    cargar_nota();
}

void FrmNotas::cargar_nota() {
    const int id = traspaso().nota_id;
    if (id <= 0) return;
    try {
        const auto n = leer_nota(conexion(), id);
        if (!n) return;
        txtNota->setPlainText(n->texto);
        const QString actual = usuario_notas();
        if (n->autor.compare(actual, Qt::CaseInsensitive) != 0) {
            cmdCompartir->setVisible(false);
            cmdAdd->setVisible(false);
            cmdEliminar->setVisible(false);
            ChkDejar->setVisible(true);
            ChkDejar->setChecked(!nota_compartida_con_usuario(conexion(), id, actual));
        }
    } catch (const std::exception& e) {
        error(e);
    }
}

bool FrmNotas::guardar() {
    try {
        traspaso().nota_id = guardar_nota(conexion(), traspaso().nota_id, txtNota->toPlainText(), usuario_notas());
    } catch (const std::exception& e) {
        error(e);
        return false;
    }
    return true;
}

void FrmNotas::eliminar() {
    if (traspaso().nota_id == 0) {
        mostrar_advertencia(QStringLiteral("No hay información que eliminar"));
        return;
    }
    try {
        eliminar_nota(conexion(), traspaso().nota_id);
    } catch (const std::exception& e) {
        error(e);
        return;
    }
    accept();
}

void FrmNotas::compartir() {
    if (traspaso().nota_id == 0) {
        mostrar_advertencia(QStringLiteral("Debe guardar la nota para continuar"));
        return;
    }
    FrmCompartir f(this);
    ui().ejecutar_modal(f);
}

void FrmNotas::marcar_leido(bool leido) {
    try {
        marcar_nota_leida(conexion(), traspaso().nota_id, usuario_notas(), leido);
    } catch (const std::exception&) {
    }
}

bool FrmNotas::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == cmdCompartir && evento->type() == QEvent::MouseButtonRelease) {
        compartir();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

// ------------------------------------------------------------------ FrmCompartir

FrmCompartir::FrmCompartir(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmCompartir"));
    setWindowTitle(QStringLiteral("Compartir Nota"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Usuario"), QStringLiteral("login")});
    Lista->setColumnHidden(1, true);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Lista);
    connect(Lista, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* i, int col) {
        if (col == 0) marcar(i);
    });
    aplicar_estilo_formulario(this);
    cargar_usuarios_compartir();
}

void FrmCompartir::cargar_usuarios_compartir() {
    cargando_ = true;
    Lista->clear();
    try {
        for (const auto& [nombre, login] : usuarios_para_compartir(conexion(), usuario_notas())) {
            auto* i = new QTreeWidgetItem(QStringList{nombre, login});
            i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
            i->setCheckState(0, nota_compartida_con_usuario(conexion(), traspaso().nota_id, login) ? Qt::Checked : Qt::Unchecked);
            Lista->addTopLevelItem(i);
        }
    } catch (const std::exception& e) {
        error(e);
    }
    cargando_ = false;
}

void FrmCompartir::marcar(QTreeWidgetItem* item) {
    if (cargando_ || !item) return;
    try {
        compartir_nota(conexion(), traspaso().nota_id, item->text(1), item->checkState(0) == Qt::Checked);
    } catch (const std::exception&) {
    }
}

}  // namespace morvel
