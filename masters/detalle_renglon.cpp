#include "masters/detalle_renglon.h"

#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "core/negocio/contabilidad.h"
#include "core/negocio/existencias.h"
#include "core/negocio/nomina.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_numero.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "masters/articulos.h"
#include "masters/frm_bus_asi.h"
#include "masters/tablas_codigo.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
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

// A grid of labelled rows with one value cell each.
QTableWidget* grilla(const QStringList& rotulos, QWidget* padre)
{
    auto* g = new QTableWidget(rotulos.size(), 2, padre);
    g->setObjectName(QStringLiteral("fpAvanzado"));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < rotulos.size(); ++i) {
        auto* r = new QTableWidgetItem(rotulos[i]);
        r->setFlags(Qt::ItemIsEnabled);
        g->setItem(i, 0, r);
        g->setItem(i, 1, new QTableWidgetItem);
    }
    g->setColumnWidth(0, 260);
    return g;
}

QComboBox* celda_lista(QTableWidget* g, int fila, const QString& nombre)
{
    auto* c = new QComboBox(g);
    c->setObjectName(nombre);
    c->setEditable(true);
    g->setCellWidget(fila, 1, c);
    return c;
}

bool lee_numero(const QString& t, double* valor)
{
    *valor = 0;
    return leer_numero_regional(t, *valor) || (*valor = 0, false);
}

// A number handed in, as a box shows it (regional form); any other text as it is.
QString texto_regional(const QString& t)
{
    double v = 0;
    return lee_numero(t, &v) ? numero_editable(v) : t;
}

QVariant numero_o_cero(const QString& t)
{
    double v = 0;
    if (!lee_numero(t, &v))
        return 0;
    if (v == static_cast<qlonglong>(v))
        return static_cast<qlonglong>(v);
    return v;
}

}  // namespace

// ---------------------------------------------------------------- FrmArtDeta

FrmArtDeta::FrmArtDeta(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmArtDeta"));
    setWindowTitle(QStringLiteral("Artículos Avanzado"));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    fpAvanzado = grilla({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Cuenta Contable Personalizada"),
                         QStringLiteral("Número de Lote"), QStringLiteral("Fecha de Vencimiento"),
                         QStringLiteral("Recordatorio antes de"), QStringLiteral("Número de Requisición o Requerimiento"),
                         QStringLiteral("Obras / Proyecto"), QStringLiteral("Cantidad Real de la Compra"),
                         QStringLiteral("Dólar Referencial")},
                        this);
    fpAvanzado->item(Codigo, 1)->setFlags(Qt::ItemIsEnabled);
    fpAvanzado->item(Descripcion, 1)->setFlags(Qt::ItemIsEnabled);
    cmbLote = celda_lista(fpAvanzado, Lote, QStringLiteral("cmbLote"));
    cmbObra = celda_lista(fpAvanzado, Obra, QStringLiteral("cmbObra"));
    fpAvanzado->installEventFilter(this);
    SSTab1->addTab(fpAvanzado, QStringLiteral("Básicos"));

    auto* comision = new QWidget(SSTab1);
    Label1 = boton(QStringLiteral("Label1"), QStringLiteral("Trabajador"), comision);
    Label1->setFlat(true);
    txtCodigo = caja(QStringLiteral("txtCodigo"), comision);
    txtNombre = caja(QStringLiteral("txtNombre"), comision);
    txtComision = caja(QStringLiteral("txtComision"), comision);
    chkDescontar = new QCheckBox(QStringLiteral("Costo"), comision);
    chkDescontar->setObjectName(QStringLiteral("chkDescontar"));
    txtDescontar = caja(QStringLiteral("txtDescontar"), comision);
    limitar_digitos({{txtComision, QStringLiteral("Porc(%)")}, {txtDescontar, QStringLiteral("Costo")}});
    txtDescontar->setEnabled(false);
    auto* c = new QVBoxLayout(comision);
    auto* fila1 = new QHBoxLayout;
    fila1->addWidget(Label1);
    fila1->addWidget(txtCodigo);
    fila1->addWidget(txtNombre, 1);
    c->addLayout(fila1);
    auto* fila2 = new QHBoxLayout;
    fila2->addWidget(new QLabel(QStringLiteral("Porc(%)"), comision));
    fila2->addWidget(txtComision);
    fila2->addWidget(chkDescontar);
    fila2->addWidget(txtDescontar);
    c->addLayout(fila2);
    c->addStretch();
    SSTab1->addTab(comision, QStringLiteral("Comisión"));

    cmdDetCC = boton(QStringLiteral("cmdDetCC"), QStringLiteral("Centro de Costo"), this);
    cmdAdd = boton(QStringLiteral("cmdAdd"), QStringLiteral("Actualizar"), this);
    CmdSalir = boton(QStringLiteral("CmdSalir"), QStringLiteral("Salir"), this);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(SSTab1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdDetCC);
    botones->addStretch();
    botones->addWidget(cmdAdd);
    botones->addWidget(CmdSalir);
    capa->addLayout(botones);
    resize(620, 440);

    connect(Label1, &QPushButton::clicked, this, &FrmArtDeta::buscar_trabajador);
    al_salir(txtCodigo, [this] { salir_codigo_trabajador(); });
    connect(chkDescontar, &QCheckBox::clicked, this, [this] {
        txtDescontar->setEnabled(false);
        if (chkDescontar->isChecked()) {
            txtDescontar->setEnabled(true);
            try {
                txtDescontar->setText(numero_editable(costo_promedio_articulo(traspaso().articulo_codigo)));
            } catch (const ErrorBD& e) {
                mostrar_advertencia(QString(), e.mensaje());
            }
        }
    });
    connect(cmdDetCC, &QPushButton::clicked, this, [] {
        if (traspaso().centro_costo_valor == 0) {
            mostrar_advertencia(QStringLiteral("No hay información que procesar"));
            return;
        }
        mostrar_formulario_por_nombre(QStringLiteral("FrmDCC"));
    });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmArtDeta::actualizar);
    connect(CmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    SSTab1->setCurrentIndex(0);
    aplicar_estilo_formulario(this);
    try {
        mostrar_detalle_renglon();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

QString FrmArtDeta::celda(int fila) const
{
    if (fila == Lote)
        return cmbLote->currentText();
    if (fila == Obra)
        return cmbObra->currentText();
    return fpAvanzado->item(fila, 1)->text();
}

void FrmArtDeta::fijar_celda(int fila, const QString& texto)
{
    if (fila == Lote)
        cmbLote->setEditText(texto);
    else if (fila == Obra)
        cmbObra->setEditText(texto);
    else
        fpAvanzado->item(fila, 1)->setText(texto);
}

void FrmArtDeta::mostrar_detalle_renglon()
{
    const Traspaso& t = traspaso();
    const QString trabajador = a_texto(t.comision_trabajador);
    if (!trabajador.isEmpty() && trabajador != QLatin1String("0")) {
        txtCodigo->setText(trabajador);
        salir_codigo_trabajador();
    }
    txtComision->setText(texto_regional(a_texto(t.comision_porcentaje)));
    txtDescontar->setText(texto_regional(a_texto(t.comision_descontar)));
    fijar_celda(Codigo, t.articulo_codigo);
    fijar_celda(Descripcion, leer_articulo_basico(t.articulo_codigo).descripcion);
    {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT DISTINCT mid_nro_lote AS lote FROM det_mov_inv WHERE mid_cod_art = ?"),
                 {t.articulo_codigo});
        for (; !rs.eof(); rs.siguiente())
            if (!rs.nulo(QStringLiteral("lote")))
                cmbLote->addItem(rs.texto(QStringLiteral("lote")));
    }
    fijar_celda(Cuenta, t.cuenta_renglon);
    fijar_celda(Lote, t.lote_renglon);
    fijar_celda(Vencimiento, t.vencimiento_renglon);
    fijar_celda(Recordatorio, QString::number(t.recordatorio_renglon));
    fijar_celda(Requisicion, t.requisicion_renglon);
    // The works cell's choices as the sheets' works cells get them: an empty first choice, then
    // every works. The works lookups say their own failure and give an empty answer: the opening
    // goes on.
    {
        Hoja obras;
        obras.set_columnas(1);
        obras.set_filas(1);
        cargar_lista_obras_celda(1, 1, obras, QVariant());
        QStringList opciones = obras.lista(1, 1).split(QLatin1Char('\t'));
        opciones.removeLast();  // the text that follows the last separator
        cmbObra->addItems(opciones);
    }
    double obra = 0;
    fijar_celda(Obra, lee_numero(a_texto(t.obra_renglon), &obra) ? buscar_descripcion_obra(static_cast<qlonglong>(obra))
                                                                 : QString());
    fijar_celda(CantidadReal, t.cantidad_real_renglon);
    double dolar = 0;
    fijar_celda(Dolar, lee_numero(t.dolar_referencia_renglon, &dolar) ? numero_editable(dolar) : t.dolar_referencia_renglon);
}

void FrmArtDeta::buscar_cuenta()
{
    const QString codigo = buscar_en_catalogo(0, celda(Cuenta));
    fijar_celda(Cuenta, codigo.isEmpty() ? traspaso().cuenta_renglon : codigo);
}

void FrmArtDeta::buscar_trabajador()
{
    const QString codigo = buscar_en_catalogo(10, txtCodigo->text());
    if (!codigo.isEmpty()) {
        txtCodigo->setText(codigo);
        salir_codigo_trabajador();
    }
}

void FrmArtDeta::salir_codigo_trabajador()
{
    txtNombre->clear();
    double id = 0;
    if (!lee_numero(txtCodigo->text(), &id))
        return;
    // The worker's name; describir_trabajador leaves the worker's own commission (0 for none).
    txtNombre->setText(describir_trabajador(static_cast<int>(id)));
    const double comision = traspaso().activo_fijo_valor2;
    txtComision->setText(numero_editable(comision));
}

void FrmArtDeta::actualizar()
{
    Traspaso& t = traspaso();
    t.comision_porcentaje = numero_o_cero(txtComision->text());
    t.comision_descontar = numero_o_cero(txtDescontar->text());
    t.comision_trabajador = numero_o_cero(txtCodigo->text());
    t.cuenta_renglon = celda(Cuenta);
    t.lote_renglon = celda(Lote);
    t.vencimiento_renglon = celda(Vencimiento);
    double r = 0;
    t.recordatorio_renglon = lee_numero(celda(Recordatorio), &r) ? static_cast<int>(r) : 0;
    t.requisicion_renglon = celda(Requisicion);
    t.cantidad_real_renglon = celda(CantidadReal);
    t.dolar_referencia_renglon = celda(Dolar);
    const QString obra = celda(Obra);
    t.obra_renglon = obra.trimmed().isEmpty() ? 0 : buscar_id_obra(obra);
    accept();
}

bool FrmArtDeta::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == fpAvanzado && evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(evento)->key();
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && fpAvanzado->currentRow() == Cuenta &&
            fpAvanzado->currentColumn() == 1) {
            // The search takes the text typed in the cell: an editor still open hands it to the
            // cell first (its own hand-over comes only after this key).
            const QModelIndex i = fpAvanzado->currentIndex();
            if (QWidget* editor = fpAvanzado->indexWidget(i)) {
                QAbstractItemDelegate* d = fpAvanzado->itemDelegateForIndex(i);
                emit d->commitData(editor);
                emit d->closeEditor(editor, QAbstractItemDelegate::NoHint);
            }
            buscar_cuenta();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- FrmPresen

FrmPresen::FrmPresen(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmPresen"));
    setWindowTitle(QStringLiteral("Presentación"));
    fpAvanzado = grilla({QStringLiteral("Código"), QStringLiteral("Descripción"), QString(), QStringLiteral("Presentación"),
                         QStringLiteral("Cantidad"), QStringLiteral("Requisición")},
                        this);
    for (int f : {Codigo, Descripcion, Vacia})
        fpAvanzado->item(f, 1)->setFlags(Qt::ItemIsEnabled);
    cmbPresentacion = celda_lista(fpAvanzado, Presentacion, QStringLiteral("cmbPresentacion"));
    cmdAdd = boton(QStringLiteral("cmdAdd"), QStringLiteral("Actualizar"), this);
    CmdSalir = boton(QStringLiteral("CmdSalir"), QStringLiteral("Salir"), this);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(fpAvanzado);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAdd);
    botones->addWidget(CmdSalir);
    capa->addLayout(botones);
    resize(520, 300);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmPresen::actualizar);
    connect(CmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    aplicar_estilo_formulario(this);
    const Traspaso& t = traspaso();
    const TablaCodigo& presentaciones = *tabla_codigo(QStringLiteral("presentacion"));
    try {
        fijar_celda(Codigo, t.articulo_codigo);
        fijar_celda(Descripcion, leer_articulo_basico(t.articulo_codigo).descripcion);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT pre_des FROM presentacion"));
        for (; !rs.eof(); rs.siguiente())
            cmbPresentacion->addItem(rs.texto(QStringLiteral("pre_des")));
        double id = 0;
        fijar_celda(Presentacion,
                    lee_numero(a_texto(t.presentacion_renglon), &id)
                        ? descripcion_codigo(presentaciones, static_cast<int>(id))
                        : QString());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    fijar_celda(Cantidad, numero_editable(t.cantidad_presentacion_renglon));
    fijar_celda(Requisicion, t.requisicion_renglon);
}

QString FrmPresen::celda(int fila) const
{
    return fila == Presentacion ? cmbPresentacion->currentText() : fpAvanzado->item(fila, 1)->text();
}

void FrmPresen::fijar_celda(int fila, const QString& texto)
{
    if (fila == Presentacion)
        cmbPresentacion->setEditText(texto);
    else
        fpAvanzado->item(fila, 1)->setText(texto);
}

void FrmPresen::actualizar()
{
    Traspaso& t = traspaso();
    const QString nombre = celda(Presentacion);
    double cantidad = 0;
    lee_numero(celda(Cantidad), &cantidad);
    t.cantidad_presentacion_renglon = cantidad;
    t.presentacion_renglon = nombre;
    if (!nombre.trimmed().isEmpty()) {
        try {
            t.presentacion_renglon = id_codigo(*tabla_codigo(QStringLiteral("presentacion")), nombre);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
            t.presentacion_renglon = 0;
        }
    }
    t.requisicion_renglon = celda(Requisicion);
    accept();
}

// ---------------------------------------------------------------- FrmConversion

int guardar_conversiones(const QString& articulo, int unidad, const std::vector<ConversionUnidad>& filas)
{
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("DELETE FROM conversion WHERE cod_art = ?"), {articulo});
        int n = 0;
        for (const ConversionUnidad& f : filas) {
            if (f.monto == 0 || f.operacion.isEmpty())
                continue;
            c.ejecutar(QStringLiteral("INSERT INTO conversion (cod_art, cod_uni, cod_adi, monto, operacion) VALUES (?, ?, ?, ?, ?)"),
                       {articulo, unidad, f.cod_adi, f.monto, f.operacion});
            ++n;
        }
        return n;
    });
}

FrmConversion::FrmConversion(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmConversion"));
    setWindowTitle(QStringLiteral("Conversión"));
    fpReporte = new QTableWidget(1, 4, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    usar_delegado_celdas(fpReporte, {1}, 4);
    fpReporte->horizontalHeader()->hide();
    fpReporte->verticalHeader()->hide();
    fpReporte->setColumnHidden(3, true);
    const QStringList titulos{QStringLiteral("Unidad"), QStringLiteral("Valor"), QStringLiteral("Operación")};
    for (int i = 0; i < 3; ++i) {
        auto* it = new QTableWidgetItem(titulos[i]);
        it->setFlags(Qt::ItemIsEnabled);
        QFont f = it->font();
        f.setBold(true);
        it->setFont(f);
        fpReporte->setItem(0, i, it);
    }
    cmdGuardar = boton(QStringLiteral("cmdGuardar"), QStringLiteral("Guardar"), this);
    cmdSalir = boton(QStringLiteral("cmdSalir"), QStringLiteral("Salir"), this);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(fpReporte);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdGuardar);
    botones->addWidget(cmdSalir);
    capa->addLayout(botones);
    resize(480, 360);
    connect(cmdGuardar, &QPushButton::clicked, this, &FrmConversion::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    aplicar_estilo_formulario(this);
    const Traspaso& t = traspaso();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT uni_id, uni_des FROM unidad WHERE uni_id <> ?"), {t.unidad_articulo});
        for (; !rs.eof(); rs.siguiente()) {
            const int fila = fpReporte->rowCount();
            fpReporte->insertRow(fila);
            auto* nombre = new QTableWidgetItem(rs.texto(QStringLiteral("uni_des")));
            nombre->setFlags(Qt::ItemIsEnabled);
            fpReporte->setItem(fila, 0, nombre);
            const int uni = rs.entero(QStringLiteral("uni_id"));
            fpReporte->setItem(fila, 3, new QTableWidgetItem(QString::number(uni)));
            auto* op = new QComboBox(fpReporte);
            op->addItems({QString(), QStringLiteral("Multiplica"), QStringLiteral("Divide")});
            fpReporte->setCellWidget(fila, 2, op);
            Recordset c;
            c.abrir(QStringLiteral("SELECT monto, operacion FROM conversion WHERE cod_art = ? AND cod_uni = ? AND cod_adi = ?"),
                    {t.articulo_codigo, t.unidad_articulo, uni});
            fijar_conversion(fila, c.eof() ? QStringLiteral("0") : numero_editable(c.doble(QStringLiteral("monto"))),
                             c.eof() ? QString() : c.texto(QStringLiteral("operacion")));
        }
    } catch (const ErrorBD& e) {
        cerrar_recordsets_formulario();
        mostrar_advertencia(QString(), e.mensaje());
    }
}

int FrmConversion::fila_unidad(int uni_id) const
{
    for (int f = 1; f < fpReporte->rowCount(); ++f)
        if (fpReporte->item(f, 3)->text().toInt() == uni_id)
            return f;
    return -1;
}

void FrmConversion::fijar_conversion(int fila, const QString& valor, const QString& operacion)
{
    fpReporte->setItem(fila, 1, new QTableWidgetItem(valor));
    auto* op = qobject_cast<QComboBox*>(fpReporte->cellWidget(fila, 2));
    op->setCurrentIndex(qMax(0, op->findText(operacion)));
}

void FrmConversion::guardar()
{
    const Traspaso& t = traspaso();
    std::vector<ConversionUnidad> filas;
    for (int f = 1; f < fpReporte->rowCount(); ++f) {
        ConversionUnidad c;
        c.cod_adi = fpReporte->item(f, 3)->text().toInt();
        // An empty or unreadable factor counts as 0: the row is not saved.
        lee_numero(fpReporte->item(f, 1) ? fpReporte->item(f, 1)->text() : QString(), &c.monto);
        c.operacion = qobject_cast<QComboBox*>(fpReporte->cellWidget(f, 2))->currentText();
        filas.push_back(c);
    }
    try {
        guardar_conversiones(t.articulo_codigo, t.unidad_articulo, filas);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    registrar_auditoria(QStringLiteral("Actualizó los datos de conversión del artículo ") + t.articulo_codigo, this);
    mostrar_informacion(QStringLiteral("Proceso Completado con Éxito!!"));
    accept();
}

}  // namespace morvel
