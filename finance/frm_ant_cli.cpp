#include "finance/frm_ant_cli.h"

#include "core/ui/caja_fecha.h"
#include "finance/celda_abono.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/anticipos.h"
#include "core/negocio/cobros_cliente.h"
#include "core/negocio/saldo_documento.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_pagos.h"
#include "core/ui/caja_numero.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

QString formato(double v)
{
    return formatear_numero(v, empresa().formato_numero);
}

double numero_caja(const QString& t)
{
    double v = 0;
    return leer_numero_regional(t.trimmed(), v) ? v : 0;
}

}  // namespace

FrmAntCli::FrmAntCli(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmAntCli"));
    setWindowTitle(QStringLiteral("Anticipo de Clientes"));
    const auto linea = [this](const QString& texto, const char* nombre) {
        auto* l = new QLineEdit(texto, this);
        l->setObjectName(QString::fromLatin1(nombre));
        return l;
    };
    lblCliente = new QLabel(this);
    lblCliente->setObjectName(QStringLiteral("lblCliente"));
    txtSel = linea(QStringLiteral("0,00"), "txtSel");
    limitar_digitos(txtSel, QStringLiteral("Total Abonar"));
    cmbCB = new QComboBox(this);
    cmbCB->setObjectName(QStringLiteral("cmbCB"));
    DtpFecha = new CajaFecha(this);
    DtpFecha->setObjectName(QStringLiteral("DtpFecha"));
    DtpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DtpFecha->setCalendarPopup(true);
    txtDisponible = linea(QStringLiteral("0,00"), "txtDisponible");
    txtDisponible->setReadOnly(true);
    Label3 = new QPushButton(QStringLiteral("Disponible:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFlat(true);
    txtSaldo = linea(QStringLiteral("0,00"), "txtSaldo");
    txtSaldo->setReadOnly(true);
    fpCxC = new QTableWidget(0, 5, this);
    fpCxC->setObjectName(QStringLiteral("fpCxC"));
    fpCxC->setHorizontalHeaderLabels({QStringLiteral("Serie"), QStringLiteral("Número"), QStringLiteral("Total"),
                                      QStringLiteral("Saldo"), QStringLiteral("Abono")});
    preparar_columna_abono(fpCxC, 4);
    txtTotal = linea(QStringLiteral("0,00"), "txtTotal");
    txtTotal->setReadOnly(true);
    cmdAdd = new QPushButton(QStringLiteral("Guardar"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    auto* g = new QGridLayout;
    g->addWidget(lblCliente, 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Total Abonar:"), this), 1, 0);
    g->addWidget(txtSel, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Fecha:"), this), 1, 2);
    g->addWidget(DtpFecha, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Caja:"), this), 2, 0);
    g->addWidget(cmbCB, 2, 1);
    g->addWidget(Label3, 2, 2);
    g->addWidget(txtDisponible, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Saldo en Caja:"), this), 3, 2);
    g->addWidget(txtSaldo, 3, 3);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(new QLabel(QStringLiteral("Total Abonado:"), this));
    abajo->addWidget(txtTotal);
    abajo->addStretch();
    abajo->addWidget(cmdAdd);
    abajo->addWidget(cmdSalir);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addWidget(fpCxC);
    v->addLayout(abajo);
    connect(cmbCB, qOverload<int>(&QComboBox::activated), this, &FrmAntCli::elegir_caja);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmAntCli::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(Label3, &QPushButton::clicked, this, [this] {
        mostrar_formulario_por_nombre(QStringLiteral("FrmAntProv"), QStringLiteral("Anticipos"));
        // back from the list a client's documents take the amount to pay again
        if (cliente())
            cargar_documentos_anticipo(numero_caja(txtSel->text()));
        // the advance picked shows its cash box in the combo; the next choice of a cash box
        // takes its amount
        if (traspaso_pagos().presupuesto_total > 0) {
            const int i = cmbCB->findData(traspaso().banco_cuenta);
            if (i > 0)
                cmbCB->setCurrentIndex(i);
        }
    });

    traspaso_pagos().presupuesto_total = 0;
    aplicar_estilo_formulario(this);
    contexto_menu().banco_movimiento = 0;
    DtpFecha->setDate(hoy());
    cmbCB->addItem(QStringLiteral("(Seleccione)"));
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codigo, descripcion FROM cuentas_bancarias WHERE caja = ? ORDER BY descripcion"),
                 {sesion().dialecto_verdadero});
        for (; !rs.eof(); rs.siguiente())
            cmbCB->addItem(rs.texto(QStringLiteral("descripcion")), rs.texto(QStringLiteral("codigo")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbCB->setCurrentIndex(0);
    elegir_caja();
    if (!cliente())
        setWindowTitle(QStringLiteral("Anticipo a Proveedores"));
}

bool FrmAntCli::cliente() const
{
    return contexto_menu().modo_consulta != 0;
}

void FrmAntCli::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (cliente() && cmbCB->currentIndex() <= 0)
        cargar_documentos_anticipo(numero_caja(txtSel->text()));
}

void FrmAntCli::elegir_caja()
{
    txtDisponible->setText(QStringLiteral("0,00"));
    txtSaldo->setText(QStringLiteral("0,00"));
    double disponible = 0;
    if (cmbCB->currentIndex() > 0) {
        const QString caja = cmbCB->currentData().toString();
        const Traspaso& t = traspaso();
        try {
            if (!cliente()) {
                disponible = saldo_anticipos_proveedor(t.documento_proveedor, caja);
            } else if (traspaso_pagos().presupuesto_total > 0) {
                disponible = traspaso_pagos().presupuesto_total;
                traspaso_pagos().presupuesto_total = 0;
            } else {
                disponible = saldo_anticipos_cliente(t.documento_tipo_pago + QStringLiteral(" ") + t.documento_cliente, caja);
            }
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
        txtDisponible->setText(formato(disponible));
        txtSaldo->setText(formato(disponible - numero_caja(txtSel->text())));
    }
    cmdAdd->setEnabled(numero_caja(txtDisponible->text()) != 0);
    if (!(numero_caja(txtSaldo->text()) > 0)) {
        cargar_documentos_anticipo(numero_caja(txtDisponible->text()));
        txtSaldo->setText(QStringLiteral("0,00"));
    } else {
        cargar_documentos_anticipo(numero_caja(txtSel->text()));
    }
}

void FrmAntCli::cargar_documentos_anticipo(double monto)
{
    std::vector<DocumentoAnticipo> docs;
    const auto& sel = traspaso_pagos().pagos_seleccionados;
    for (size_t i = 0; i + 1 < sel.size(); ++i) {
        const QStringList campos = sel[i].second.split(QLatin1Char(';'));
        DocumentoAnticipo d;
        d.tipo_doc = sel[i].first;
        d.numero = campos.value(0);
        d.total = campos.value(1);
        d.saldo = numero_caja(campos.value(2));
        docs.push_back(d);
    }
    repartir_abonos_anticipo(docs, monto);
    fpCxC->setRowCount(0);
    for (const DocumentoAnticipo& d : docs) {
        const int f = fpCxC->rowCount();
        fpCxC->insertRow(f);
        const QStringList textos{d.tipo_doc, d.numero, d.total, formato(d.saldo)};
        for (int c = 0; c < 4; ++c) {
            auto* it = new QTableWidgetItem(textos[c]);
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            fpCxC->setItem(f, c, it);
        }
        poner_celda_abono(fpCxC, f, 4, d.saldo, d.abono);
    }
    calcular_total_abonado();
}

double FrmAntCli::calcular_total_abonado()
{
    double total = 0;
    for (int f = 0; f < fpCxC->rowCount(); ++f)
        total += monto_abono(fpCxC, f, 4);
    txtTotal->setText(formato(total));
    return total;
}

void FrmAntCli::guardar()
{
    const QDate fecha = DtpFecha->date();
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
        const double total = calcular_total_abonado();
        if (numero_caja(txtDisponible->text()) < redondear(total, 2)) {
            mostrar_advertencia(QStringLiteral("El monto a pagar es mayor al disponible en caja"));
            return;
        }
        if (cmbCB->currentIndex() <= 0) {
            mostrar_advertencia(QStringLiteral("Debe seleccionar una caja"));
            return;
        }
        if (!esta_abierto_mes_administrativo(fecha)) {
            mostrar_advertencia(
                QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración"));
            return;
        }
        if (!(total > 0)) {
            mostrar_advertencia(QStringLiteral("No hay facturas seleccionadas"));
            return;
        }
        const bool es_cliente = cliente();
        if (!preguntar((es_cliente ? QStringLiteral("¿Desea Agregar el cobro por ") : QStringLiteral("¿Desea Agregar el pago por ")) +
                       txtTotal->text() + QStringLiteral(" de fecha ") + fecha.toString(QStringLiteral("dd/MM/yyyy")) +
                       QStringLiteral("?")))
            return;
        EntradaPagoAnticipo e;
        const Traspaso& t = traspaso();
        e.cliente = es_cliente;
        e.cliente_tipo = t.documento_tipo_pago;
        e.cliente_codigo = t.documento_cliente;
        e.proveedor = t.documento_proveedor;
        e.beneficiario = lblCliente->text();
        e.caja = cmbCB->currentData().toString();
        e.fecha = fecha;
        for (int f = 0; f < fpCxC->rowCount(); ++f) {
            DocumentoAnticipo d;
            d.tipo_doc = fpCxC->item(f, 0)->text();
            d.numero = fpCxC->item(f, 1)->text();
            d.total = fpCxC->item(f, 2)->text();
            d.saldo = numero_caja(fpCxC->item(f, 3)->text());
            d.abono = monto_abono(fpCxC, f, 4);
            e.documentos.push_back(d);
        }
        const int id = guardar_pago_anticipo(conexion(), e);
        contexto_menu().banco_movimiento = id;
        registrar_auditoria(QStringLiteral("Registró ") + windowTitle() + QStringLiteral("fecha ") +
                                fecha.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" monto ") + txtTotal->text() +
                                (es_cliente ? QStringLiteral(" al cliente ") : QStringLiteral(" al proveedor ")) + lblCliente->text(),
                            this);
        if (preguntar(es_cliente ? QStringLiteral("¿Desea imprimir comprobante de ingreso?")
                                 : QStringLiteral("¿Desea imprimir comprobante de egreso?"))) {
            traspaso().busqueda_tipo = es_cliente ? 1 : 2;
            contexto_menu().banco_movimiento = id;
            mostrar_formulario_por_nombre(QStringLiteral("FrmCIngEgr"));
        }
        contexto_menu().banco_movimiento = id;
        accept();
    } catch (const AnticipoExcedido& err) {
        // another workstation drew on the advance meanwhile: what it holds now is shown again
        mostrar_advertencia(QString(), err.mensaje());
        elegir_caja();
    } catch (const ErrorBD& err) {
        mostrar_advertencia(QString(), err.mensaje());
    }
}

}  // namespace morvel
