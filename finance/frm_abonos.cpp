#include "finance/frm_abonos.h"

#include "core/ui/caja_fecha.h"
#include "finance/celda_abono.h"
#include "finance/cheque.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/cobros_cliente.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_pagos.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

double numero_texto(const QString& t)
{
    double v = 0;
    return leer_numero_regional(t.trimmed(), v) ? v : 0;
}

}  // namespace

FrmAbonos::FrmAbonos(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmAbonos"));
    setWindowTitle(QStringLiteral("Abonos"));
    lblCliente = new QLabel(this);
    lblCliente->setObjectName(QStringLiteral("lblCliente"));
    fpCxc = new QTableWidget(0, 6, this);
    fpCxc->setObjectName(QStringLiteral("fpCxc"));
    fpCxc->setHorizontalHeaderLabels({QStringLiteral("Serie"), QStringLiteral("Número"), QStringLiteral("Total"),
                                      QStringLiteral("Saldo"), QStringLiteral("Abono"), QString()});
    fpCxc->setColumnHidden(5, true);
    preparar_columna_abono(fpCxc, 4);
    // The total is worked out each time the user leaves a cell of the grid (an amount typed is
    // committed before the cell is left; the program's own filling leaves no cell).
    connect(fpCxc, &QTableWidget::currentCellChanged, this, [this](int, int, int fila_anterior, int) {
        if (fila_anterior >= 0 && !fpCxc->signalsBlocked()) totalizar_abonos();
    });
    txtTotal = new QLineEdit(this);
    txtTotal->setObjectName(QStringLiteral("txtTotal"));
    txtTotal->setReadOnly(true);
    cmbFp = new QComboBox(this);
    cmbFp->setObjectName(QStringLiteral("cmbFp"));
    cmbFp->addItems({QStringLiteral("EF"), QStringLiteral("CH"), QStringLiteral("DP"), QStringLiteral("TR"), QStringLiteral("TC"),
                     QStringLiteral("TD")});
    cmbFp->setCurrentIndex(-1);
    txtNroDepCh = new QLineEdit(this);
    txtNroDepCh->setObjectName(QStringLiteral("txtNroDepCh"));
    cmbCB = new QComboBox(this);
    cmbCB->setObjectName(QStringLiteral("cmbCB"));
    txtconcepto = new QLineEdit(this);
    txtconcepto->setObjectName(QStringLiteral("txtconcepto"));
    DTPFecha = new CajaFecha(this);
    DTPFecha->setObjectName(QStringLiteral("DTPFecha"));
    DTPFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPFecha->setCalendarPopup(true);
    cmdAdd = new QPushButton(QStringLiteral("Guardar"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Forma de Pago:"), this), 0, 0);
    g->addWidget(cmbFp, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Nro.:"), this), 0, 2);
    g->addWidget(txtNroDepCh, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Banco/Caja:"), this), 1, 0);
    g->addWidget(cmbCB, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Fecha:"), this), 1, 2);
    g->addWidget(DTPFecha, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Concepto:"), this), 2, 0);
    g->addWidget(txtconcepto, 2, 1, 1, 3);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(new QLabel(QStringLiteral("Total Abonado:"), this));
    abajo->addWidget(txtTotal);
    abajo->addStretch();
    abajo->addWidget(cmdAdd);
    abajo->addWidget(cmdSalir);
    auto* v = new QVBoxLayout(this);
    v->addWidget(lblCliente);
    v->addWidget(fpCxc);
    v->addLayout(g);
    v->addLayout(abajo);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmAbonos::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    aplicar_estilo_formulario(this);
    DTPFecha->setDate(hoy());
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codigo, descripcion FROM cuentas_bancarias ORDER BY descripcion"));
        for (; !rs.eof(); rs.siguiente())
            cmbCB->addItem(rs.texto(QStringLiteral("descripcion")), rs.texto(QStringLiteral("codigo")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbCB->setCurrentIndex(-1);
    if (!cliente())
        setWindowTitle(QStringLiteral("Abono a proveedores"));
    Consultar();
}

bool FrmAbonos::cliente() const
{
    return contexto_menu().modo_consulta != 0;
}

void FrmAbonos::Consultar()
{
    const QSignalBlocker sin_total(fpCxc);
    const auto& sel = traspaso_pagos().pagos_seleccionados;
    for (size_t i = 0; i + 1 < sel.size(); ++i) {
        const QStringList campos = sel[i].second.split(QLatin1Char(';'));
        const int f = fpCxc->rowCount();
        fpCxc->insertRow(f);
        const double saldo = numero_texto(campos.value(2));
        const QStringList textos{sel[i].first, campos.value(0), formatear_decimales(numero_texto(campos.value(1))),
                                 formatear_decimales(saldo), QString(), campos.value(3)};
        for (int c = 0; c < 6; ++c) {
            if (c == 4)
                continue;
            auto* it = new QTableWidgetItem(textos[c]);
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            fpCxc->setItem(f, c, it);
        }
        poner_celda_abono(fpCxc, f, 4, saldo, 0);
    }
}

void FrmAbonos::fijar_abono(int fila, double monto)
{
    fijar_monto_abono(fpCxc, fila, 4, monto);
    totalizar_abonos();
}

void FrmAbonos::totalizar_abonos()
{
    documentos_abonados_.clear();
    double total = 0;
    for (int f = 0; f < fpCxc->rowCount(); ++f) {
        const double monto = monto_abono(fpCxc, f, 4);
        total += monto;
        if (monto > 0)
            documentos_abonados_ += QStringLiteral(",") + fpCxc->item(f, 0)->text() + QStringLiteral(" ") + fpCxc->item(f, 1)->text();
    }
    txtTotal->setText(formatear_numero(total, empresa().formato_numero));
}

void FrmAbonos::guardar()
{
    const QDate fecha = DTPFecha->date();
    try {
        if (tiene_permiso_accion(0) != 0) {
            mostrar_advertencia(QStringLiteral("No posee los suficientes permisos para realizar esta operación"));
            return;
        }
        const QString cierre = validar_fecha_ultimo_cierre_adm(fecha);
        if (!cierre.isEmpty()) {
            mostrar_advertencia(cierre);
            return;
        }
        if (cmbCB->currentText().isEmpty()) {
            mostrar_advertencia(QStringLiteral("Debe Seleccionar un banco"));
            return;
        }
        if (cmbFp->currentText().isEmpty()) {
            mostrar_advertencia(QStringLiteral("Debe especificar una forma de pago"));
            return;
        }
        if (txtNroDepCh->text().isEmpty()) {
            mostrar_advertencia(QStringLiteral("Debe especificar un número de movimiento"));
            return;
        }
        if (!esta_abierto_mes_administrativo(fecha)) {
            mostrar_advertencia(
                QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración"));
            return;
        }
        double total = 0;
        if (!leer_numero_regional(txtTotal->text().trimmed(), total)) {
            mostrar_advertencia(QStringLiteral("No hay facturas a procesar"));
            return;
        }
        if (!(numero_texto(txtTotal->text()) > 0)) {
            mostrar_advertencia(QStringLiteral("No hay facturas seleccionadas"));
            return;
        }
        const bool es_cliente = cliente();
        if (!preguntar((es_cliente ? QStringLiteral("¿Desea Agregar el cobro por ") : QStringLiteral("¿Desea Agregar el pago por ")) +
                       txtTotal->text() + QStringLiteral(" de fecha ") + fecha.toString(QStringLiteral("dd/MM/yyyy")) +
                       QStringLiteral("?")))
            return;
        EntradaAbonos e;
        e.cliente = es_cliente;
        e.parte = traspaso().documento_proveedor;
        e.beneficiario = lblCliente->text();
        e.cuenta = cmbCB->currentData().toString();
        e.forma = cmbFp->currentText();
        e.nro_mov = txtNroDepCh->text();
        e.concepto = txtconcepto->text();
        e.fecha = fecha;
        for (int f = 0; f < fpCxc->rowCount(); ++f) {
            DocumentoAbono d;
            d.tipo_doc = fpCxc->item(f, 0)->text();
            d.numero = fpCxc->item(f, 1)->text();
            d.saldo = numero_texto(fpCxc->item(f, 3)->text());
            d.abono = monto_abono(fpCxc, f, 4);
            d.fecha = QDate::fromString(fpCxc->item(f, 5)->text(), QStringLiteral("dd/MM/yyyy"));
            e.documentos.push_back(d);
        }
        const ResultadoAbonos r = guardar_abonos(conexion(), e);
        contexto_menu().banco_movimiento = r.id_mov;
        registrar_auditoria(QStringLiteral("Registró ") + windowTitle() + QStringLiteral("fecha ") +
                                fecha.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" monto ") + txtTotal->text() +
                                (es_cliente ? QStringLiteral(" al cliente ") : QStringLiteral(" al proveedor ")) + lblCliente->text(),
                            this);
        if (preguntar(es_cliente ? QStringLiteral("¿Desea imprimir comprobante de ingreso?")
                                 : QStringLiteral("¿Desea imprimir comprobante de egreso?"))) {
            if (!es_cliente && e.forma == QLatin1String("CH")) {
                // a supplier's cheque is printed with its payment voucher, not endorsable
                DatosCheque d;
                d.cuenta = e.cuenta;
                d.monto = numero_texto(txtTotal->text());
                d.beneficiario = lblCliente->text();
                d.fecha = fecha;
                d.id_mov = r.id_mov;
                d.numero = e.nro_mov;
                d.texto_cuenta = cmbCB->currentText().trimmed();
                d.comprobante = r.comprobante;
                d.no_endosable = true;
                d.concepto = txtconcepto->text();
                d.codigo_benef = e.parte;
                imprimir_cheque_pago(this, d, QString());
            } else {
                traspaso().busqueda_tipo = es_cliente ? 1 : 2;
                contexto_menu().banco_movimiento = r.id_mov;
                mostrar_formulario_por_nombre(QStringLiteral("FrmCIngEgr"));
            }
        }
        accept();
    } catch (const ErrorBD& err) {
        mostrar_advertencia(QString(), err.mensaje());
    }
}

}  // namespace morvel
