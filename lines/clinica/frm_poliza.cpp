#include "lines/clinica/frm_poliza.h"

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/enter_grilla.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "masters/busqueda_catalogo.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

QString celda(const QTableWidget* t, int r, int c)
{
    const QTableWidgetItem* i = t->item(r, c);
    return i ? i->text() : QString();
}

void poner(QTableWidget* t, int r, int c, const QString& texto)
{
    QTableWidgetItem* i = t->item(r, c);
    if (!i) {
        i = new QTableWidgetItem;
        t->setItem(r, c, i);
    }
    i->setText(texto);
}

}  // namespace

FrmPoliza::FrmPoliza(QWidget* padre) : QWidget(padre)
{
    setObjectName(QStringLiteral("FrmPoliza"));
    setWindowTitle(QStringLiteral("Póliza"));
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    DTPHasta = control<CajaFecha>(marco, QStringLiteral("DTPHasta"));
    DTPHasta->setCalendarPopup(true);
    DTPHasta->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cmdAnt = boton_nombre(marco, QStringLiteral("cmdAnt"), QStringLiteral("<"));
    cmdAnt->setToolTip(QStringLiteral("Busca la relación del día Anterior"));
    cmdSig = boton_nombre(marco, QStringLiteral("cmdSig"), QStringLiteral(">"));
    cmdSig->setToolTip(QStringLiteral("Busca la relación del día Siguiente"));
    cmdAdd = boton_nombre(marco, QStringLiteral("cmdAdd"), QStringLiteral("Guardar"));
    auto* h = new QHBoxLayout(marco);
    h->addWidget(new QLabel(QStringLiteral("Fecha:"), marco));
    h->addWidget(DTPHasta);
    h->addWidget(cmdAnt);
    h->addWidget(cmdSig);
    h->addStretch();
    h->addWidget(cmdAdd);

    fpPoliza = control<QTableWidget>(this, QStringLiteral("fpPoliza"));
    usar_delegado_celdas(fpPoliza, {Monto});
    fpPoliza->setColumnCount(10);
    fpPoliza->setHorizontalHeaderLabels({QStringLiteral("Tipo"), QStringLiteral("Cliente"), QStringLiteral("Nombre"),
                                         QStringLiteral("Póliza"), QStringLiteral("Estudio"), QStringLiteral("Descripción"),
                                         QStringLiteral("Monto"), QString(), QString(), QString()});
    for (int c : {ClaveCliente, ClaveEstudio, Cargada})
        fpPoliza->setColumnHidden(c, true);
    fpPoliza->horizontalHeader()->setSectionResizeMode(Descripcion, QHeaderView::Stretch);
    fpPoliza->installEventFilter(this);
    // Enter that ends the typing in a cell does what Enter on the cell does
    al_terminar_celda_con_enter(fpPoliza, this, [this] { enter_en_celda(); });
    auto* v = new QVBoxLayout(this);
    v->addWidget(marco);
    v->addWidget(fpPoliza, 1);

    connect(cmdAdd, &QPushButton::clicked, this, &FrmPoliza::guardar);
    connect(cmdAnt, &QPushButton::clicked, this, [this] {
        DTPHasta->setDate(DTPHasta->date().addDays(-1));
        VerReporte();
    });
    connect(cmdSig, &QPushButton::clicked, this, [this] {
        DTPHasta->setDate(DTPHasta->date().addDays(1));
        VerReporte();
    });

    aplicar_estilo_formulario(this);
    DTPHasta->setDate(hoy());
    fpPoliza->setRowCount(1);
    preparar_fila_entrada(0);
}

void FrmPoliza::llenar_lista_polizas(int r)
{
    auto* combo = qobject_cast<QComboBox*>(fpPoliza->cellWidget(r, Poliza));
    if (!combo) {
        combo = new QComboBox;
        fpPoliza->setCellWidget(r, Poliza, combo);
    }
    combo->clear();
    combo->addItem(QString(), 0);
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT pro_id, pro_des FROM profesion"));
        for (; !rs.eof(); rs.siguiente())
            combo->addItem(rs.texto(QStringLiteral("pro_des")), rs.entero(QStringLiteral("pro_id")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmPoliza::preparar_fila_entrada(int r)
{
    for (int c : {Tipo, Cliente, Nombre, Estudio, Descripcion, ClaveCliente, ClaveEstudio})
        poner(fpPoliza, r, c, QString());
    llenar_lista_polizas(r);
    poner(fpPoliza, r, Monto, QStringLiteral("0,00"));
    poner(fpPoliza, r, Cargada, QStringLiteral("0"));
}

void FrmPoliza::agregar_fila_entrada()
{
    const int r = fpPoliza->rowCount();
    fpPoliza->setRowCount(r + 1);
    preparar_fila_entrada(r);
    fpPoliza->setCurrentCell(r, Tipo);
}

FilaPoliza FrmPoliza::fila(int r) const
{
    FilaPoliza f;
    f.tipo = celda(fpPoliza, r, Tipo);
    f.cliente = celda(fpPoliza, r, Cliente);
    f.nombre = celda(fpPoliza, r, Nombre);
    if (auto* combo = qobject_cast<QComboBox*>(fpPoliza->cellWidget(r, Poliza))) {
        f.poliza = combo->currentText();
        f.poliza_id = combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
    }
    f.estudio = celda(fpPoliza, r, Estudio);
    f.descripcion = celda(fpPoliza, r, Descripcion);
    double monto = 0;
    f.monto = leer_numero_regional(celda(fpPoliza, r, Monto), monto) ? monto : 0;
    f.clave_cliente = celda(fpPoliza, r, ClaveCliente);
    f.clave_estudio = celda(fpPoliza, r, ClaveEstudio);
    f.cargada = celda(fpPoliza, r, Cargada).toInt();
    return f;
}

void FrmPoliza::elegir_poliza(int r, const QString& descripcion, int id)
{
    if (auto* combo = qobject_cast<QComboBox*>(fpPoliza->cellWidget(r, Poliza)))
        combo->setCurrentIndex(qMax(0, id >= 0 ? combo->findData(id) : combo->findText(descripcion)));
}

void FrmPoliza::escribir_fila(int r, const FilaPoliza& f)
{
    poner(fpPoliza, r, Tipo, f.tipo);
    poner(fpPoliza, r, Cliente, f.cliente);
    poner(fpPoliza, r, Nombre, f.nombre);
    elegir_poliza(r, f.poliza, f.poliza_id);
    poner(fpPoliza, r, Estudio, f.estudio);
    poner(fpPoliza, r, Descripcion, f.descripcion);
    poner(fpPoliza, r, Monto, formatear_decimales(f.monto, 2));
    poner(fpPoliza, r, ClaveCliente, f.clave_cliente);
    poner(fpPoliza, r, ClaveEstudio, f.clave_estudio);
    poner(fpPoliza, r, Cargada, QString::number(f.cargada));
}

void FrmPoliza::VerReporte()
{
    fpPoliza->setRowCount(0);
    fpPoliza->setFocus();
    fpPoliza->setRowCount(1);
    preparar_fila_entrada(0);
    try {
        for (const FilaPoliza& f : cargar_polizas_dia(DTPHasta->date())) {
            escribir_fila(fpPoliza->rowCount() - 1, f);
            agregar_fila_entrada();
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QStringLiteral(" ") + e.mensaje());
    }
}

void FrmPoliza::cargar_cliente_fila(int r, const QString& codigo, const QString& tipo)
{
    Recordset rs;
    if (tipo.isEmpty())
        rs.abrir(QStringLiteral("SELECT tipo, codigo, razonsocial FROM clientes WHERE codigo = ?"), {codigo});
    else
        rs.abrir(QStringLiteral("SELECT tipo, codigo, razonsocial FROM clientes WHERE tipo = ? AND codigo = ?"), {tipo, codigo});
    if (rs.eof())
        return;
    poner(fpPoliza, r, Tipo, rs.texto(QStringLiteral("tipo")));
    poner(fpPoliza, r, Cliente, rs.texto(QStringLiteral("codigo")));
    poner(fpPoliza, r, Nombre, rs.texto(QStringLiteral("razonsocial")));
    const FilaPoliza antes = fila(r);
    llenar_lista_polizas(r);
    elegir_poliza(r, antes.poliza, antes.poliza_id);
    if (celda(fpPoliza, r, ClaveCliente).isEmpty())
        poner(fpPoliza, r, ClaveCliente, rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codigo")));
}

void FrmPoliza::cargar_articulo_fila(int r, const QString& codigo)
{
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT codigo, descripcion, precio FROM articulos WHERE codigo = ?"), {codigo});
    if (rs.eof())
        return;
    poner(fpPoliza, r, Estudio, rs.texto(QStringLiteral("codigo")));
    poner(fpPoliza, r, Descripcion, rs.texto(QStringLiteral("descripcion")));
    if (fila(r).monto == 0)
        poner(fpPoliza, r, Monto, formatear_decimales(rs.doble(QStringLiteral("precio")), 2));
    if (celda(fpPoliza, r, ClaveEstudio).isEmpty())
        poner(fpPoliza, r, ClaveEstudio, rs.texto(QStringLiteral("codigo")));
}

void FrmPoliza::buscar_cliente_fila(int r)
{
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_valor2.clear();
    t.busqueda_texto = celda(fpPoliza, r, Cliente);
    try {
        QString codigo = buscar_codigo_unico(QStringLiteral("clientes"), QStringLiteral("codigo"), t.busqueda_texto, 0, 0);
        QString tipo;
        if (codigo.isEmpty()) {
            codigo = buscar_en_catalogo(2, t.busqueda_texto);
            tipo = t.busqueda_valor2;
        }
        if (codigo.isEmpty())
            return;
        poner(fpPoliza, r, Cliente, codigo);
        cargar_cliente_fila(r, codigo, tipo);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QStringLiteral(" ") + e.mensaje());
    }
}

void FrmPoliza::buscar_estudio_fila(int r)
{
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    const QString texto = celda(fpPoliza, r, Estudio);
    if (texto.trimmed().isEmpty())
        return;
    t.busqueda_texto = texto;
    try {
        QString codigo = buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), texto, 1, 0);
        if (codigo.isEmpty()) {
            t.busqueda_tipo = 1;
            if (QWidget* f = formulario(QStringLiteral("frmbArt")))
                mostrar_formulario_modal(f);
            codigo = t.busqueda_codigo;
        }
        if (codigo.isEmpty())
            return;
        poner(fpPoliza, r, Estudio, codigo);
        cargar_articulo_fila(r, codigo);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QStringLiteral(" ") + e.mensaje());
    }
}

void FrmPoliza::eliminar_fila(int r)
{
    if (r < 0 || r >= fpPoliza->rowCount())
        return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar la póliza?")))
        return;
    try {
        borrar_poliza(fila(r), DTPHasta->date());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QStringLiteral(" ") + e.mensaje());
        return;
    }
    fpPoliza->removeRow(r);
    if (fpPoliza->rowCount() == 0) {
        fpPoliza->setRowCount(1);
        preparar_fila_entrada(0);
    }
}

void FrmPoliza::crecer_lista()
{
    // the user goes on typing the amount: the active cell stays where it is
    const int r = fpPoliza->currentRow();
    const int c = fpPoliza->currentColumn();
    agregar_fila_entrada();
    fpPoliza->setCurrentCell(r, c);
}

void FrmPoliza::quitar_filas_vacias_poliza()
{
    for (int r = fpPoliza->rowCount() - 1; r >= 1; --r)
        if (fila(r).vacia())
            fpPoliza->removeRow(r);
}

void FrmPoliza::guardar()
{
    quitar_filas_vacias_poliza();
    if (!preguntar(QStringLiteral("¿Confirma guardar la relación?")))
        return;
    std::vector<FilaPoliza> filas;
    for (int r = 0; r < fpPoliza->rowCount(); ++r)
        filas.push_back(fila(r));
    try {
        guardar_polizas_dia(filas, DTPHasta->date());
    } catch (const ErrorBD& e) {
        // nothing was written: the typed list stays on screen
        mostrar_advertencia(QStringLiteral(" ") + e.mensaje());
        return;
    }
    VerReporte();
}

void FrmPoliza::imprimir()
{
    ContextoMenu& c = contexto_menu();
    c.fecha_desde = QDateTime(DTPHasta->date(), QTime(0, 0));
    c.fecha_hasta = c.fecha_desde;
    c.tabla_codigos_modo = -1;
    if (QWidget* ya = formulario_si_cargado(QStringLiteral("FrmRpoliza"))) {
        abrir_formulario_hijo(ya, false);
        return;
    }
    if (QWidget* f = formulario(QStringLiteral("FrmRpoliza")))
        abrir_formulario_hijo(f, false);
}

bool FrmPoliza::eventFilter(QObject* o, QEvent* e)
{
    if (o == fpPoliza && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const int r = fpPoliza->currentRow();
        const int c = fpPoliza->currentColumn();
        if (k->key() == Qt::Key_Delete) {
            eliminar_fila(r);
            return true;
        }
        // a key that types a character (Enter included), not a move or a modifier
        if (c == Monto && r == fpPoliza->rowCount() - 1 && !k->text().isEmpty())
            crecer_lista();
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            enter_en_celda();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void FrmPoliza::enter_en_celda()
{
    const int r = fpPoliza->currentRow();
    const int c = fpPoliza->currentColumn();
    if (r < 0 || c < 0)
        return;
    if (c == Cliente)
        buscar_cliente_fila(r);
    else if (c == Estudio)
        buscar_estudio_fila(r);
    mover_a_siguiente_celda(fpPoliza);
}

}  // namespace morvel
