#include "masters/dialogos_simples.h"

#include "core/db/busqueda_texto.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/interfaz.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {
QPushButton* boton(const QString& nombre, const QString& texto, QWidget* padre)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    return b;
}

QLineEdit* caja(const QString& nombre, QWidget* padre)
{
    auto* c = new QLineEdit(padre);
    c->setObjectName(nombre);
    return c;
}
}  // namespace

// ---------------------------------------------------------------- FrmConcAdi

FrmConcAdi::FrmConcAdi(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmConcAdi"));
    setWindowTitle(QStringLiteral("Información"));
    txtConcepto = new QPlainTextEdit(this);
    txtConcepto->setObjectName(QStringLiteral("txtConcepto"));
    cmdAceptar = boton(QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"), this);
    cmdSalir = boton(QStringLiteral("cmdSalir"), QStringLiteral("Salir"), this);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(txtConcepto);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdSalir);
    capa->addLayout(botones);
    resize(460, 300);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        // Lines travel joined with carriage return and line feed.
        traspaso().texto_pasado = txtConcepto->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        accept();
    });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    aplicar_estilo_formulario(this);
    QString t = traspaso().texto_pasado;
    txtConcepto->setPlainText(t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// ---------------------------------------------------------------- FrmDirectorio

QString carpeta_sin_separador(const QString& ruta)
{
    QString r = QDir::fromNativeSeparators(ruta);
    while (r.size() > 1 && r.endsWith(QLatin1Char('/')) && !(r.size() == 3 && r[1] == QLatin1Char(':')))
        r.chop(1);
    return QDir::toNativeSeparators(r);
}

FrmDirectorio::FrmDirectorio(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmDirectorio"));
    setWindowTitle(QStringLiteral("Directorio"));
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new QTreeView(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    modelo_ = new QFileSystemModel(this);
    modelo_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    modelo_->setRootPath(QString());
    Dir1->setModel(modelo_);
    for (int c = 1; c < modelo_->columnCount(); ++c)
        Dir1->hideColumn(c);
    Dir1->setHeaderHidden(true);
    cmdAceptar = boton(QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"), this);
    cmdCancelar = boton(QStringLiteral("cmdCancelar"), QStringLiteral("Cancelar"), this);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Drive1);
    capa->addWidget(Dir1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    capa->addLayout(botones);
    resize(420, 420);

    QStringList raices;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && !raices.contains(v.rootPath()))
            raices << v.rootPath();
    for (const QFileInfo& d : QDir::drives())
        if (!raices.contains(d.absolutePath()))
            raices.prepend(d.absolutePath());
    raices.sort();
    Drive1->addItems(raices);

    // Load: each step that fails is skipped without a message.
    aplicar_estilo_formulario(this);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    abierta_ = QDir::currentPath();
    const QString ruta = traspaso().ruta_archivo.trimmed();
    if (!ruta.isEmpty() && QFileInfo(ruta).isDir()) {
        // The drive whose root is the longest start of the folder.
        const QString absoluta = QFileInfo(ruta).absoluteFilePath();
        int mejor = -1;
        for (int i = 0; i < Drive1->count(); ++i)
            if (absoluta.startsWith(Drive1->itemText(i)) &&
                (mejor < 0 || Drive1->itemText(i).size() > Drive1->itemText(mejor).size()))
                mejor = i;
        if (mejor >= 0)
            Drive1->setCurrentIndex(mejor);
        abrir_carpeta(absoluta);
    } else {
        abrir_carpeta(abierta_);
    }

    connect(Drive1, &QComboBox::currentTextChanged, this, [this](const QString& raiz) {
        if (!QFileInfo(raiz).isDir()) {
            mostrar_advertencia(QString(), QStringLiteral("La unidad ") + raiz + QStringLiteral(" no está disponible"));
            return;
        }
        abrir_carpeta(raiz);
    });
    connect(Dir1, &QTreeView::doubleClicked, this, [this](const QModelIndex& i) { abrir_carpeta(modelo_->filePath(i)); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        traspaso().ruta_archivo = carpeta_sin_separador(abierta_);
        accept();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        traspaso().ruta_archivo.clear();
        reject();
    });
}

void FrmDirectorio::abrir_carpeta(const QString& ruta)
{
    if (!QFileInfo(ruta).isDir())
        return;
    abierta_ = QFileInfo(ruta).absoluteFilePath();
    const QModelIndex i = modelo_->index(abierta_);
    Dir1->setCurrentIndex(i);
    Dir1->expand(i);
    Dir1->scrollTo(i);
}

// ---------------------------------------------------------------- FrmBuscar

namespace {
const QString kRegDsn = QStringLiteral("RegDsn");
const QString kBusDoc = QStringLiteral("BusDoc");
}  // namespace

FrmBuscar::FrmBuscar(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmBuscar"));
    setWindowTitle(QStringLiteral("Búsqueda"));
    cmbBuscar = new QComboBox(this);
    cmbBuscar->setObjectName(QStringLiteral("cmbBuscar"));
    cmbBuscar->addItems({QStringLiteral("Serie"), QStringLiteral("Número"), QStringLiteral("Cliente")});
    txtBuscar = caja(QStringLiteral("txtBuscar"), this);
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Serie"), QStringLiteral("Número"), QStringLiteral("Cliente"),
                            QStringLiteral("Código")});
    cmdAceptar = boton(QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"), this);
    CmdSalir = boton(QStringLiteral("CmdSalir"), QStringLiteral("Salir"), this);
    auto* capa = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(cmbBuscar);
    arriba->addWidget(txtBuscar, 1);
    capa->addLayout(arriba);
    capa->addWidget(Lista);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(CmdSalir);
    capa->addLayout(botones);
    resize(620, 420);

    aplicar_estilo_formulario(this);
    asignar_imagen_boton(cmdAceptar, 2);
    asignar_imagen_boton(CmdSalir, 6);
    asignar_iconos_lista(Lista);
    const int i = leer_ajuste(QStringLiteral("Corvina"), kRegDsn, kBusDoc, 2).toInt();
    cmbBuscar->setCurrentIndex(i >= 0 && i < cmbBuscar->count() ? i : 2);

    connect(cmbBuscar, &QComboBox::activated, this,
            [](int indice) { guardar_ajuste(QStringLiteral("Corvina"), kRegDsn, kBusDoc, indice); });
    connect(txtBuscar, &QLineEdit::returnPressed, this, &FrmBuscar::buscar);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        if (Lista->topLevelItemCount() > 0 && Lista->currentItem()) {
            devolver();
            accept();
        }
    });
    Lista->viewport()->installEventFilter(this);
    connect(CmdSalir, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmBuscar::doble_clic()
{
    if (Lista->topLevelItemCount() > 0 && Lista->currentItem())
        devolver();
    accept();
}

bool FrmBuscar::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Lista->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
        doble_clic();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmBuscar::devolver()
{
    const QTreeWidgetItem* item = Lista->currentItem();
    Traspaso& t = traspaso();
    t.documento_tipo = item->text(0);
    t.documento_numero = item->text(1);
    t.documento_proveedor = item->text(3);
}

void FrmBuscar::buscar()
{
    const Sesion& s = sesion();
    const bool compras = traspaso().movimiento_es_entrada != 0;
    const int campo = cmbBuscar->currentIndex();
    QString sql;
    QString columna;
    if (!compras) {
        sql = QStringLiteral("SELECT v.tipo_doc, v.numero, ") + s.dialecto_concat_abre + QStringLiteral("v.tipo") +
              s.dialecto_concat_separador + QStringLiteral("v.codcli") + s.dialecto_concat_cierra +
              QStringLiteral(" AS codigo, c.razonsocial AS nombre, v.status FROM encventa v INNER JOIN clientes c ON "
                             "v.tipo = c.tipo AND v.codcli = c.codigo WHERE ");
        columna = campo == 0 ? QStringLiteral("v.tipo_doc") : campo == 1 ? QStringLiteral("v.numero")
                                                                          : QStringLiteral("c.razonsocial");
        sql += condicion_like(columna) + QStringLiteral(" ORDER BY ") + columna;
    } else {
        sql = QStringLiteral("SELECT e.tipo_doc, e.numero, e.codprov AS codigo, p.nombre AS nombre, e.status FROM "
                             "enccompra e INNER JOIN proveedor p ON e.codprov = p.codprov WHERE ");
        columna = campo == 0 ? QStringLiteral("e.tipo_doc") : campo == 1 ? QStringLiteral("e.numero")
                                                                          : QStringLiteral("p.nombre");
        sql += condicion_like(columna);
    }
    Lista->clear();
    try {
        Recordset rs;
        rs.abrir(sql, {patron_contiene(txtBuscar->text())});
        const QIcon anulado = imagen_cv(4);
        const QIcon vigente = imagen_cv(1);
        for (; !rs.eof(); rs.siguiente()) {
            auto* item = new QTreeWidgetItem(QStringList{rs.texto(QStringLiteral("tipo_doc")),
                                                         rs.texto(QStringLiteral("numero")),
                                                         rs.texto(QStringLiteral("nombre")),
                                                         rs.texto(QStringLiteral("codigo"))});
            const bool es_anulado = rs.texto(QStringLiteral("status")) == QLatin1String("ANULADO");
            item->setIcon(0, es_anulado ? anulado : vigente);
            item->setData(0, Qt::UserRole, es_anulado ? 4 : 1);  // the small icon of the list
            Lista->addTopLevelItem(item);
        }
    } catch (const ErrorBD&) {
        // A query that cannot run leaves the list empty.
    }
    if (Lista->topLevelItemCount() > 0)
        Lista->setCurrentItem(Lista->topLevelItem(0));
}

// ---------------------------------------------------------------- FrmCliVtas

FrmCliVtas::FrmCliVtas(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmCliVtas"));
    setWindowTitle(QStringLiteral("Clientes Ventas"));
    cmbtipo = new QComboBox(this);
    cmbtipo->setObjectName(QStringLiteral("cmbtipo"));
    cmbtipo->setEditable(true);
    txtcodigo = caja(QStringLiteral("txtcodigo"), this);
    txtNombre = caja(QStringLiteral("txtNombre"), this);
    txtDir = caja(QStringLiteral("txtDir"), this);
    msktel1 = caja(QStringLiteral("msktel1"), this);
    msktel2 = caja(QStringLiteral("msktel2"), this);
    cmdAceptar = boton(QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"), this);
    auto* capa = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    auto* rif = new QHBoxLayout;
    rif->addWidget(cmbtipo);
    rif->addWidget(txtcodigo, 1);
    f->addRow(QStringLiteral("Rif/Cédula:"), rif);
    f->addRow(QStringLiteral("Apellido y Nombre:"), txtNombre);
    f->addRow(QStringLiteral("Dirección:"), txtDir);
    f->addRow(QStringLiteral("Tel #1:"), msktel1);
    f->addRow(QStringLiteral("Tel #2:"), msktel2);
    capa->addLayout(f);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    capa->addLayout(botones);

    aplicar_estilo_formulario(this);
    cerrar_recordsets_formulario();
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    cmbtipo->addItems({QStringLiteral("V"), QStringLiteral("E"), QStringLiteral("J"), QStringLiteral("G")});
    cmbtipo->setCurrentIndex(-1);

    al_salir(txtcodigo, [this] { cargar_cliente_existente(); });
    connect(cmdAceptar, &QPushButton::clicked, this, &FrmCliVtas::registrar);
}

void FrmCliVtas::cargar_cliente_existente()
{
    Recordset& rs = sesion().rs_formulario;
    try {
        cerrar_recordset(rs);
        rs.abrir(QStringLiteral("SELECT tipo, nombre, direccion FROM clientes WHERE codigo = ?"), {txtcodigo->text()});
        if (!rs.eof()) {
            cmbtipo->setCurrentText(rs.texto(QStringLiteral("tipo")));
            txtNombre->setText(rs.texto(QStringLiteral("nombre")));
            txtDir->setText(rs.texto(QStringLiteral("direccion")));
        }
        cerrar_recordset(rs);
    } catch (const ErrorBD& e) {
        cerrar_recordsets_formulario();
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCliVtas::registrar()
{
    const struct {
        QString texto;
        const char* mensaje;
    } requeridos[] = {
        {cmbtipo->currentText(), "Debe especificar tipo de cliente(V,E,J,G) "},
        {txtcodigo->text(), "Debe especificar código del cliente "},
        {txtNombre->text(), "Debe especificar el nombre del cliente"},
        {txtDir->text(), "Debe especificar dirección del cliente "},
    };
    for (const auto& r : requeridos)
        if (r.texto.isEmpty()) {
            mostrar_advertencia(QString::fromUtf8(r.mensaje));
            return;
        }
    int filas = 0;
    try {
        filas = conexion().ejecutar(
            QStringLiteral("INSERT INTO clientes (tipo, codigo, nombre, razonsocial, direccion, tel1, tel2, nro_casa, "
                           "id_iva) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0)"),
            {cmbtipo->currentText(), txtcodigo->text(), txtNombre->text(), txtNombre->text(), txtDir->text(),
             msktel1->text(), msktel2->text()});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    if (filas >= 1) {
        traspaso().documento_tipo_pago = cmbtipo->currentText();
        traspaso().documento_cliente = txtcodigo->text();
        registrar_auditoria(QStringLiteral("Registró ") + windowTitle() + QLatin1Char(' ') + txtcodigo->text() +
                                QLatin1Char(' ') + txtNombre->text(),
                            this);
    }
    accept();
}

}  // namespace morvel
