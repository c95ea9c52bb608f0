#include "production/frm_maquinaria.h"

#include "config/derechos_config.h"
#include "core/archivos_texto.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "production/maquinas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

FrmMaquinaria::FrmMaquinaria(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmMaquinaria"));
    setWindowTitle(QStringLiteral("Maquinarias"));
    auto nombrar = [](QWidget* w, const char* n) {
        w->setObjectName(QLatin1String(n));
        return w;
    };
    auto* capa = new QHBoxLayout(this);
    Lista = new QTreeWidget(this);
    nombrar(Lista, "Lista");
    Lista->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("ID"), QStringLiteral("Marca"),
                            QStringLiteral("Caracteristica"), QStringLiteral("ftc"), QStringLiteral("ftr"), QStringLiteral("lor")});
    for (int c = 1; c < 8; ++c) Lista->setColumnHidden(c, true);
    Lista->setRootIsDecorated(false);
    capa->addWidget(Lista, 1);

    auto* derecha = new QVBoxLayout;
    Frame1 = new QGroupBox(QStringLiteral("Seleccione"), this);
    nombrar(Frame1, "Frame1");
    auto* g = new QGridLayout(Frame1);
    txtId = new QLineEdit(QStringLiteral("0"), Frame1);
    nombrar(txtId, "txtId");
    txtId->setVisible(false);
    txtPlaca = new QLineEdit(Frame1);
    nombrar(txtPlaca, "txtPlaca");
    txtPlaca->setMaxLength(50);
    txtDescripcion = new QPlainTextEdit(Frame1);
    nombrar(txtDescripcion, "txtDescripcion");
    cmbMarca = new QComboBox(Frame1);
    nombrar(cmbMarca, "cmbMarca");
    cmdPres = new QPushButton(QStringLiteral("..."), Frame1);
    nombrar(cmdPres, "cmdPres");
    txtCarac = new QPlainTextEdit(Frame1);
    nombrar(txtCarac, "txtCarac");
    txtftc = new QLineEdit(Frame1);
    nombrar(txtftc, "txtftc");
    txtftc->setMaxLength(50);
    txtftr = new QLineEdit(Frame1);
    nombrar(txtftr, "txtftr");
    cmdFicha = new QPushButton(QStringLiteral("Doc"), Frame1);
    nombrar(cmdFicha, "cmdFicha");
    txtlor = new QLineEdit(Frame1);
    nombrar(txtlor, "txtlor");
    cmdVer = new QPushButton(QStringLiteral("..."), Frame1);
    nombrar(cmdVer, "cmdVer");
    lblFicha = new QLabel(QStringLiteral("<a href=\"#\">Ficha Técnica:</a>"), Frame1);
    nombrar(lblFicha, "lblFicha");
    lblImagen = new QLabel(QStringLiteral("<a href=\"#\">Imagen:</a>"), Frame1);
    nombrar(lblImagen, "lblImagen");
    g->addWidget(new QLabel(QStringLiteral("Código:"), Frame1), 0, 0);
    g->addWidget(txtPlaca, 0, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Descripción:"), Frame1), 1, 0);
    g->addWidget(txtDescripcion, 1, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Marca:"), Frame1), 2, 0);
    g->addWidget(cmbMarca, 2, 1);
    g->addWidget(cmdPres, 2, 2);
    g->addWidget(new QLabel(QStringLiteral("Característica:"), Frame1), 3, 0);
    g->addWidget(txtCarac, 3, 1, 1, 2);
    g->addWidget(lblFicha, 4, 0);
    g->addWidget(txtftc, 4, 1, 1, 2);
    g->addWidget(txtftr, 5, 1);
    g->addWidget(cmdFicha, 5, 2);
    g->addWidget(lblImagen, 6, 0);
    g->addWidget(txtlor, 6, 1);
    g->addWidget(cmdVer, 6, 2);
    derecha->addWidget(Frame1);
    auto* botones = new QHBoxLayout;
    auto boton = [&](const char* n, const QString& t) {
        auto* b = new QPushButton(t, this);
        b->setObjectName(QLatin1String(n));
        b->setAutoDefault(false);
        botones->addWidget(b);
        return b;
    };
    cmdAdd = boton("cmdAdd", QStringLiteral("Guardar"));
    cmdDel = boton("cmdDel", QStringLiteral("Eliminar"));
    cmdImportar = boton("cmdImportar", QStringLiteral("Importar"));
    cmdSalir = boton("cmdSalir", QStringLiteral("Salir"));
    derecha->addLayout(botones);
    capa->addLayout(derecha, 2);

    connect(Lista, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* i) { editar(Lista->indexOfTopLevelItem(i)); });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmMaquinaria::guardar);
    connect(cmdDel, &QPushButton::clicked, this, &FrmMaquinaria::eliminar);
    connect(cmdImportar, &QPushButton::clicked, this, &FrmMaquinaria::importar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::close);
    connect(lblFicha, &QLabel::linkActivated, this, &FrmMaquinaria::abrir_ficha);
    connect(lblImagen, &QLabel::linkActivated, this, &FrmMaquinaria::abrir_imagen);
    // each dialog's filter: the caption it shows, then the patterns it lists
    connect(cmdFicha, &QPushButton::clicked, this, [this] {
        const QString r = ui().abrir_archivo(QStringLiteral("Ficha Técnica"), QString(),
                                             QStringLiteral("(*.doc;*.docx,*.pdf,*.xls,*.xlsx) (*.doc *.docx *.pdf *.xls *.xlsx)"));
        if (!r.isEmpty()) txtftr->setText(r);
    });
    connect(cmdVer, &QPushButton::clicked, this, [this] {
        const QString r =
            ui().abrir_archivo(QStringLiteral("Imagen"), QString(), QStringLiteral("(*.bmp;*.ico,*.jpeg,*.gif,*.jpg) (*.bmp *.ico *.jpeg *.gif *.jpg)"));
        if (!r.isEmpty()) txtlor->setText(r);
    });
    connect(cmdPres, &QPushButton::clicked, this, [this] {
        const int marca = valor_oculto_combo(cmbMarca->currentText(), 10).toInt();
        traspaso().tabla_codigos = QStringLiteral("Marca");
        contexto_menu().tabla_codigos_modo = 0;
        mostrar_formulario_por_nombre(QStringLiteral("FrmNac"));
        cargar_marcas();
        if (marca > 0) asignar_texto_combo(cmbMarca, QStringLiteral("SELECT mar_id, mar_des FROM marca WHERE mar_id = %1").arg(marca));
    });

    aplicar_estilo_formulario(this);
    cargar_marcas();
    Frame1->setEnabled(false);
    cargar_lista();
}

void FrmMaquinaria::cargar_marcas() {
    cargar_combo(QStringLiteral("(Seleccione)"), cmbMarca, QStringLiteral("SELECT mar_id, mar_des FROM marca"));
}

void FrmMaquinaria::cargar_lista() {
    try {
        const std::vector<Maquina> maquinas = leer_maquinas();
        Lista->clear();
        new QTreeWidgetItem(Lista, {QStringLiteral("(Nuevo)"), QString(), QStringLiteral("0")});
        for (const Maquina& m : maquinas) {
            auto* i = new QTreeWidgetItem(Lista, {m.maq_cod, m.maq_des, QString::number(m.maq_id),
                                                  m.maq_mar.isNull() ? QString() : m.maq_mar.toString(), m.maq_car, m.maq_ftc,
                                                  m.maq_ftr, m.maq_lor});
            i->setIcon(0, imagen_cv(1));  // the first image of the main window's list
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmMaquinaria::editar(int indice) {
    QTreeWidgetItem* i = Lista->topLevelItem(indice);
    if (!i) return;
    Frame1->setEnabled(true);
    txtId->setText(i->text(2));
    txtDescripcion->setPlainText(i->text(1));
    txtPlaca->setText(i->text(0) == QLatin1String("(Nuevo)") ? QString() : i->text(0));
    txtCarac->setPlainText(i->text(4));
    txtftc->setText(i->text(5));
    txtftr->setText(i->text(6));
    txtlor->setText(i->text(7));
    bool numero = false;
    const int marca = i->text(3).toInt(&numero);
    if (numero)
        asignar_texto_combo(cmbMarca, QStringLiteral("SELECT mar_id, mar_des FROM marca WHERE mar_id = %1").arg(marca));
    else
        cmbMarca->setCurrentIndex(0);
    txtPlaca->setFocus();
}

void FrmMaquinaria::limpiar() {
    txtId->setText(QStringLiteral("0"));
    txtPlaca->clear();
    txtDescripcion->clear();
    txtCarac->clear();
    txtftc->clear();
    txtftr->clear();
    txtlor->clear();
    cmbMarca->setCurrentIndex(cmbMarca->count() > 0 ? 0 : -1);
    Frame1->setEnabled(false);
}

void FrmMaquinaria::guardar() {
    if (!permiso_escritura(2)) return;
    if (txtPlaca->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un código de maquinaria"));
        return;
    }
    if (txtDescripcion->toPlainText().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una descripción de la maquinaria"));
        return;
    }
    Maquina m;
    m.maq_id = txtId->text().toInt();
    m.maq_cod = txtPlaca->text();
    m.maq_des = txtDescripcion->toPlainText();
    if (cmbMarca->currentIndex() > 0) m.maq_mar = valor_oculto_combo(cmbMarca->currentText()).toInt();
    m.maq_car = txtCarac->toPlainText();
    m.maq_ftc = txtftc->text();
    m.maq_ftr = txtftr->text();
    m.maq_lor = txtlor->text();
    try {
        guardar_maquina(m);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    limpiar();
    cargar_lista();
}

void FrmMaquinaria::eliminar() {
    if (!permiso_escritura(3)) return;
    const int id = txtId->text().toInt();
    if (id == 0) return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar la maquinaria nro ") + txtPlaca->text() + QLatin1Char('?'))) return;
    try {
        eliminar_maquina(id);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    limpiar();
    cargar_lista();
}

void FrmMaquinaria::importar() {
    if (!permiso_escritura(2)) return;
    mostrar_informacion(QStringLiteral("El archivo a migrar debe tener lo siguiente:\nCódigo\nDescripción\nMarca\nCaracteristica"));
    if (!preguntar(QStringLiteral("¿Desea cargar las maquinarias?"))) return;
    const QString ruta = ui().abrir_archivo(QStringLiteral("Abrir"), QString(), QString());
    if (ruta.isEmpty()) {
        mostrar_advertencia(QStringLiteral("No seleccionó ningún archivo"));
        return;
    }
    traspaso().ruta_archivo = ruta;
    const TextoLeido leido = leer_archivo_texto(ruta);
    if (!leido.correcto) {
        mostrar_advertencia(QString(), leido.error);
        return;
    }
    const bool titulo = preguntar(QStringLiteral("¿El archivo tiene título?"));
    const bool eliminar_existentes = preguntar(QStringLiteral("¿Desea eliminar las maquinarias existentes?"));
    if (eliminar_existentes && !permiso_escritura(3)) return;
    QStringList lineas;
    for (const LineaArchivo& l : leido.lineas) lineas << l.texto;
    try {
        importar_maquinas(lineas, titulo, eliminar_existentes);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso Realizado Con Éxito!!"));
    cargar_lista();
}

void FrmMaquinaria::abrir_archivo(const QString& ruta) {
    if (ruta.isEmpty()) {
        mostrar_advertencia(QStringLiteral("No hay información que visualizar"));
        return;
    }
    lanzador().abrir_documento(ruta);
}

void FrmMaquinaria::abrir_ficha() { abrir_archivo(txtftr->text()); }
void FrmMaquinaria::abrir_imagen() { abrir_archivo(txtlor->text()); }

}  // namespace morvel
