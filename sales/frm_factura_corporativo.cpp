#include "sales/frm_factura_corporativo.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "group/empresas_grupo.h"
#include "group/pedidos_corporativos.h"
#include "sales/factura_corporativa.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

QLineEdit* caja_lectura(QWidget* padre, const char* nombre)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setReadOnly(true);
    return e;
}

QLabel* etiqueta(QWidget* padre, const char* nombre, const QString& texto)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
}

}  // namespace

FrmFacturaCorporativo::FrmFacturaCorporativo(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmFacturaCorporativo"));
    setWindowTitle(QStringLiteral("Factura Corporativo"));
    txtEmpresa = caja_lectura(this, "txtEmpresa");
    txtUsuario = caja_lectura(this, "txtUsuario");
    txtFecha = caja_lectura(this, "txtFecha");
    txtTd = caja_lectura(this, "txtTd");
    txtNrofact = caja_lectura(this, "txtNrofact");
    cmdImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    cmdSalir = new QPushButton(QStringLiteral("Cerrar"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Empresa:"), txtEmpresa);
    campos->addRow(QStringLiteral("Usuario:"), txtUsuario);
    campos->addRow(QStringLiteral("Fecha:"), txtFecha);
    campos->addRow(QStringLiteral("Doc:"), txtTd);
    campos->addRow(QStringLiteral("Nro.:"), txtNrofact);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdImprimir);
    botones->addWidget(cmdSalir);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(campos);
    todo->addLayout(botones);
    connect(cmdImprimir, &QPushButton::clicked, this, [this] { imprimir(); });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    const Traspaso& t = traspaso();
    consultar_pedido_corporativo(t.documento_tipo, int(a_numero(t.documento_numero)));
}

void FrmFacturaCorporativo::consultar_pedido_corporativo(const QString& tipo, int numero)
{
    std::optional<EnlacePedidoFactura> enlace;
    try {
        enlace = leer_enlace_pedido_corporativo(tipo, numero);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    if (!enlace)
        return;
    txtEmpresa->setText(enlace->emp_fac);
    txtUsuario->setText(enlace->usuario);
    txtFecha->setText(enlace->fecha.toString(QStringLiteral("dd/MM/yyyy")));
    txtTd->setText(enlace->td_fac);
    txtNrofact->setText(QString::number(enlace->nro_fac));
    empresa_destino() = enlace->emp_fac;
}

void FrmFacturaCorporativo::imprimir()
{
    if (txtEmpresa->text().isEmpty())
        return;
    configurar_impresora_documento(this);
    if (traspaso().modo_impresion != 0)
        return;
    const qlonglong n = txtNrofact->text().toLongLong();
    imprimir_venta_corporativa(txtEmpresa->text(), txtTd->text(), n, n);
}

FrmDocOE::FrmDocOE(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmDocOE"));
    setWindowTitle(QStringLiteral("Vista Previa Otros Documentos"));
    lbldoc = etiqueta(this, "lbldoc", QString());
    lblControl = etiqueta(this, "lblControl", QString());
    lblFecha = etiqueta(this, "lblFecha", QString());
    lblCliente = etiqueta(this, "lblCliente", QString());
    lblDireccion = etiqueta(this, "lblDireccion", QString());
    txtTotal = caja_lectura(this, "txtTotal");
    txtTotal->setText(QStringLiteral("0"));
    fpGrid = new QTableWidget(0, 8, this);
    fpGrid->setObjectName(QStringLiteral("fpGrid"));
    fpGrid->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Almacén"),
                                       QStringLiteral("Cantidad"), QStringLiteral("Precio"), QStringLiteral("%DCTO"),
                                       QStringLiteral("IVA"), QStringLiteral("Total")});
    fpGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cmdAvanzado = new QPushButton(QStringLiteral("Imprimir"), this);
    cmdAvanzado->setObjectName(QStringLiteral("cmdAvanzado"));
    auto* cabecera = new QGridLayout;
    cabecera->addWidget(new QLabel(QStringLiteral("Documento:"), this), 0, 0);
    cabecera->addWidget(lbldoc, 0, 1);
    cabecera->addWidget(new QLabel(QStringLiteral("NroControl:"), this), 0, 2);
    cabecera->addWidget(lblControl, 0, 3);
    cabecera->addWidget(new QLabel(QStringLiteral("Fecha:"), this), 1, 0);
    cabecera->addWidget(lblFecha, 1, 1);
    cabecera->addWidget(new QLabel(QStringLiteral("Cliente:"), this), 2, 0);
    cabecera->addWidget(lblCliente, 2, 1, 1, 3);
    cabecera->addWidget(new QLabel(QStringLiteral("Dirección"), this), 3, 0);
    cabecera->addWidget(lblDireccion, 3, 1, 1, 3);
    auto* pie = new QHBoxLayout;
    pie->addWidget(new QLabel(QStringLiteral("Total"), this));
    pie->addWidget(txtTotal);
    pie->addStretch();
    pie->addWidget(cmdAvanzado);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(cabecera);
    todo->addWidget(fpGrid, 1);
    todo->addLayout(pie);
    connect(cmdAvanzado, &QPushButton::clicked, this, [this] { imprimir(); });
    aplicar_estilo_formulario(this);
    cargar_documento_otra_empresa();
}

void FrmDocOE::cargar_documento_otra_empresa()
{
    fpGrid->setRowCount(0);
    const Traspaso& t = traspaso();
    const QString base = empresa_destino();
    const int numero = int(a_numero(t.documento_numero));
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT e.numcontrol, e.fecha_emision, e.tipo, e.codcli, e.direccion, e.total, c.razonsocial "
                                "FROM %1 e INNER JOIN %2 c ON c.tipo = e.tipo AND c.codigo = e.codcli "
                                "WHERE e.tipo_doc = ? AND e.numero = ?")
                     .arg(tabla_empresa(base, QStringLiteral("encventa")), tabla_empresa(base, QStringLiteral("clientes"))),
                 {t.documento_tipo, numero});
        if (!rs.eof()) {
            lbldoc->setText(t.documento_tipo + QLatin1Char(' ') + QString::number(numero));
            lblControl->setText(rs.texto(QStringLiteral("numcontrol")));
            lblFecha->setText(rs.fecha(QStringLiteral("fecha_emision")).toString(QStringLiteral("dd/MM/yyyy")));
            lblCliente->setText(rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli")) +
                                QLatin1Char(' ') + rs.texto(QStringLiteral("razonsocial")));
            lblDireccion->setText(rs.texto(QStringLiteral("direccion")));
            txtTotal->setText(formatear_numero(rs.doble(QStringLiteral("total")), empresa().formato_numero));
        }
        rs.cerrar();
        // the choices of the warehouse cells: that company's warehouses with a location for sale
        QStringList almacenes{QString()};
        rs.abrir(QStringLiteral("SELECT desc_alm FROM %1 WHERE id_alm IN (SELECT id_almacen FROM %2 WHERE venta = ?)")
                     .arg(tabla_empresa(base, QStringLiteral("alm_art")), tabla_empresa(base, QStringLiteral("ubicacion"))),
                 {sesion().dialecto_verdadero});
        for (; !rs.eof(); rs.siguiente())
            almacenes << rs.texto(QStringLiteral("desc_alm"));
        rs.cerrar();
        rs.abrir(QStringLiteral("SELECT r.codart, r.desc_art, r.cantidad, r.precio, r.dcto, r.porc_iva, a.desc_alm FROM %1 r "
                                "LEFT JOIN %2 a ON a.id_alm = r.id_cod_alm WHERE r.tipo_doc = ? AND r.numero = ? ORDER BY r.id_renglon")
                     .arg(tabla_empresa(base, QStringLiteral("renventa")), tabla_empresa(base, QStringLiteral("alm_art"))),
                 {t.documento_tipo, numero});
        for (; !rs.eof(); rs.siguiente()) {
            const double cantidad = rs.doble(QStringLiteral("cantidad"));
            const double precio = rs.doble(QStringLiteral("precio"));
            const double dcto = rs.doble(QStringLiteral("dcto"));
            const double porc = rs.doble(QStringLiteral("porc_iva"));
            const double neto = precio * cantidad - precio * cantidad * dcto / 100;
            const int f = fpGrid->rowCount();
            fpGrid->insertRow(f);
            // the figures as computed, in the regional form (decimal comma)
            const QStringList textos{rs.texto(QStringLiteral("codart")),
                                     rs.texto(QStringLiteral("desc_art")),
                                     rs.texto(QStringLiteral("desc_alm")),
                                     numero_editable(cantidad),
                                     numero_editable(precio),
                                     numero_editable(dcto),
                                     numero_editable(neto * porc / 100),
                                     numero_editable(neto * (porc / 100 + 1))};
            for (int c = 0; c < textos.size(); ++c) {
                auto* i = new QTableWidgetItem(textos[c]);
                if (c >= 3)
                    i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                fpGrid->setItem(f, c, i);
            }
            auto* lista = new QComboBox(fpGrid);
            lista->setObjectName(QStringLiteral("cmbAlmacen"));
            lista->addItems(almacenes);
            const int elegido = lista->findText(textos[2]);
            if (elegido >= 0) {
                lista->setCurrentIndex(elegido);
            } else {
                lista->setEditable(true);
                lista->setEditText(textos[2]);
            }
            fpGrid->setCellWidget(f, 2, lista);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmDocOE::imprimir()
{
    configurar_impresora_documento(this);
    const Traspaso& t = traspaso();
    if (t.modo_impresion == 0) {
        const qlonglong n = t.documento_numero.trimmed().toLongLong();
        imprimir_venta_corporativa(empresa_destino(), t.documento_tipo, n, n);
    }
    accept();
}

}  // namespace morvel
