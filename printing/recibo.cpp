#include "printing/recibo.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/sql_comun.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "printing/envio_documento.h"
#include "printing/formato_usuario.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

namespace {

// The system's 3D-light colour of the heading row and the outline.
const QColor kLuz3D(227, 227, 227);

void celda(Hoja& h, int columna, int fila, int columnas, const QString& texto, bool negrita,
           AlineacionH alineacion = AlineacionH::General, double tamano = 0) {
    h.escribir_texto(columna, fila, texto);
    if (columnas > 1) h.unir(columna, fila, columnas, 1);
    h.modificar_estilo(columna, fila, [&](EstiloCelda& e) {
        e.fuente = QStringLiteral("Arial");
        e.negrita = negrita;
        e.alineacion_h = alineacion;
        if (tamano > 0) e.tamano = tamano;
    });
}

QString monto(double v) { return formatear_numero(v, empresa().formato_numero); }

QString fecha_dmy(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// A number written as plain digits with a point as decimal sign.
QString digitos(double v) {
    QString s = QString::number(v, 'f', 6);
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.')))) s.chop(1);
    return s;
}

}  // namespace

void preparar_hoja_recibo(Hoja& h, const QString& tipo_doc) {
    h.set_columnas(84);
    h.set_ancho_columna(1, 3);
    for (int c = 2; c <= 84; ++c) h.set_ancho_columna(c, 1);
    for (int c = 44; c <= 46; ++c) {
        h.set_ancho_columna(c, 0);
        h.ocultar_columna(c);
    }
    preparar_encabezado_reporte(h, descripcion_tipo_documento(tipo_doc).toUpper(), 83, false, 0, 0, 0, 0, false, 2);
    colocar_logo_empresa_en_grilla(h, QStringLiteral("empresa"), 62, 1, 10, 4);
    h.set_filas(32);
    celda(h, 62, 5, 13, QStringLiteral("Documento :"), true);
    celda(h, 62, 6, 13, QStringLiteral("Fecha Emisión:"), true);
    celda(h, 62, 7, 13, QStringLiteral("Fecha Vencimiento:"), true);
    celda(h, 1, 8, 25, QStringLiteral("NOMBRE APELLIDO/RAZÓN SOCIAL:"), true);
    celda(h, 1, 9, 14, QStringLiteral("DOMICILIO FISCAL:"), true);
    celda(h, 1, 10, 15, QStringLiteral("C.I./RIF/PASAPORTE:"), true);
    celda(h, 30, 10, 5, QStringLiteral("TELF:"), true);
    celda(h, 47, 10, 12, QStringLiteral("FORMA DE PAGO:"), true);
    celda(h, 68, 10, 5, QStringLiteral("VEND:"), true);
    celda(h, 76, 10, 5, QStringLiteral("INST:"), true);
    const QString datos = contexto_menu().modo_consulta != 0 ? QStringLiteral("DATOS:") : QString();
    celda(h, 1, 11, int(datos.size()), datos, true);
    celda(h, 1, 12, 8, QStringLiteral("CANTIDAD"), true);
    celda(h, 9, 12, 5, QStringLiteral("MEDIDA"), true, AlineacionH::Centro);
    celda(h, 14, 12, 8, QStringLiteral("PRODUCTO"), true, AlineacionH::Centro);
    celda(h, 23, 12, 15, QStringLiteral("DESCRIPCION"), true);
    celda(h, 57, 12, 13, QStringLiteral("PRECIO UNITARIO"), true);
    celda(h, 70, 12, 5, QStringLiteral("DCTO%"), true);
    celda(h, 76, 12, 9, QStringLiteral("TOTAL"), true);
    h.modificar_estilo(Rango{1, 12, 84, 12}, [](EstiloCelda& e) {
        e.negrita = true;
        e.color_fondo = kLuz3D;
    });
    h.set_filas_fijas(12);
}

TotalesRecibo llenar_hoja_recibo(Hoja& h, bool ventas, const QString& tipo_doc, const QString& numero, const QString& proveedor) {
    TotalesRecibo t;
    Recordset& rs = sesion().rs_reporte;
    cerrar_recordset(rs);
    const QString salto = QStringLiteral("\r\n");
    if (ventas) {
        rs.abrir(QStringLiteral(
                     "SELECT e.tipo_doc, e.numero, e.tipo, e.codcli, e.comentarios, REPLACE(e.direccion, ?, ' ') AS direccion, "
                     "e.fecha_emision, e.fecha_vence, e.num_fact, e.contado, e.vendedor, e.instalador, e.texcenta, e.descuento, "
                     "e.tipo_pac, e.cod_pac, e.medico, e.dolar, e.piva, c.razonsocial, c.tel1, "
                     "r.cantidad, r.desc_art, r.precio, r.porc_iva, r.tipo_iva, r.codart, r.dcto, '' AS medida "
                     "FROM clientes c INNER JOIN encventa e ON c.codigo = e.codcli AND c.tipo = e.tipo "
                     "INNER JOIN renventa r ON e.numero = r.numero AND e.tipo_doc = r.tipo_doc "
                     "WHERE e.tipo_doc = ? AND e.numero = ?"),
                 {salto, tipo_doc, numero}, true);
    } else {
        rs.abrir(QStringLiteral(
                     "SELECT e.tipo_doc, e.numero, e.tipo, e.codcli, e.comentarios, REPLACE(e.direccion, ?, ' ') AS direccion, "
                     "e.fecha_emision, e.fecha_vence, e.numero AS num_fact, e.total_excento AS texcenta, e.descuento, e.dolar, "
                     "e.piva, p.nombre AS razonsocial, p.tel1, r.cantidad, r.desc_art, r.precio, "
                     "r.porc_iva, r.tipo_iva, r.codart, r.dcto, u.uni_des AS medida, 1 AS contado, 0 AS vendedor, "
                     "0 AS instalador, '' AS tipo_pac, '' AS cod_pac, '' AS medico "
                     "FROM proveedor p INNER JOIN enccompra e ON p.codprov = e.codprov "
                     "INNER JOIN rencompra r ON e.numero = r.numero AND e.tipo_doc = r.tipo_doc AND e.codprov = r.codprov "
                     "INNER JOIN articulos a ON r.codart = a.codigo LEFT JOIN unidad u ON u.uni_id = a.cod_uni "
                     "WHERE e.tipo_doc = ? AND e.numero = ? AND e.codprov = ?"),
                 {salto, tipo_doc, numero, proveedor}, true);
    }
    if (rs.eof()) {
        rs.cerrar();
        throw ErrorBD(QStringLiteral("No se encontró el documento %1 %2 o no tiene renglones").arg(tipo_doc, numero));
    }
    const QString etiqueta_iva = digitos(rs.doble(QStringLiteral("piva"))) + QStringLiteral(" % SOBRE B/IMP:");
    t.descuento = rs.doble(QStringLiteral("descuento"));
    t.exento = rs.doble(QStringLiteral("texcenta"));
    t.dolar = rs.doble(QStringLiteral("dolar"));
    ContextoMenu& cm = contexto_menu();
    cm.total_reporte5 = t.descuento;
    cm.total_reporte4 = t.exento;
    traspaso().presupuesto_monto = t.dolar;

    const QDate emision = rs.fecha(QStringLiteral("fecha_emision"));
    const QDate vence = rs.fecha(QStringLiteral("fecha_vence"));
    // (a number held as text that is no number, a purchase's "A-9", is shown as it is)
    const QVariant numero_doc = rs.campo(QStringLiteral("numero"));
    const QString numero_mostrado = es_numerico(numero_doc) ? formatear_numero(a_doble(numero_doc), QStringLiteral("000000"))
                                                            : a_texto(numero_doc);
    celda(h, 76, 5, 8, rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + numero_mostrado, false, AlineacionH::Derecha);
    celda(h, 76, 6, 8, fecha_dmy(emision), false, AlineacionH::Derecha);
    celda(h, 76, 7, 8, fecha_dmy(vence), false, AlineacionH::Derecha);
    const QString nombre = rs.texto(QStringLiteral("razonsocial")).trimmed();
    celda(h, 28, 8, int(nombre.size()), nombre, false);
    const QString direccion = rs.texto(QStringLiteral("direccion")).trimmed();
    celda(h, 17, 9, int(direccion.size()), direccion, false);
    celda(h, 18, 10, 10, rs.texto(QStringLiteral("tipo")) + QLatin1Char('-') + rs.texto(QStringLiteral("codcli")), false);
    celda(h, 36, 10, 10, rs.texto(QStringLiteral("tel1")), false);
    celda(h, 60, 10, 8, emision == vence ? QStringLiteral("CONTADO") : QStringLiteral("CRÉDITO"), false);
    celda(h, 73, 10, 3, rs.texto(QStringLiteral("vendedor")), false);
    celda(h, 82, 10, 3, rs.texto(QStringLiteral("instalador")), false);
    const QString comentarios = rs.texto(QStringLiteral("comentarios")).trimmed();
    celda(h, 7, 11, int(comentarios.size()), comentarios, false);

    // (a line's quantity, price, discount and IVA rate must be there: a missing one ends the filling)
    const auto cifra = [&](const char* columna) {
        const QVariant v = rs.campo(QString::fromLatin1(columna));
        if (v.isNull()) throw ErrorBD(texto_uso_no_valido_null());
        return a_doble(v);
    };
    int r = 13;
    for (; !rs.eof(); rs.siguiente(), ++r) {
        if (h.filas() < r + 1) h.set_filas(r + 1);
        const double cantidad = cifra("cantidad");
        const double precio = cifra("precio");
        const double dcto = cifra("dcto");
        const double porc_iva = cifra("porc_iva");
        const double total_linea = cantidad * precio * (1 - dcto / 100);
        celda(h, 1, r, 6, monto(cantidad), false, AlineacionH::Derecha, 8);
        celda(h, 9, r, 5, rs.texto(QStringLiteral("medida")), false, AlineacionH::Centro, 9);
        celda(h, 14, r, 9, rs.texto(QStringLiteral("codart")), false, AlineacionH::Centro, 8);
        celda(h, 23, r, 30, rs.texto(QStringLiteral("desc_art")), false, AlineacionH::General, 8);
        celda(h, 57, r, 9, monto(precio), false, AlineacionH::Derecha, 8);
        celda(h, 66, r, 9, monto(dcto), false, AlineacionH::Derecha, 8);
        celda(h, 75, r, 9, monto(total_linea), false, AlineacionH::Derecha, 8);
        t.subtotal_renglones += redondear(total_linea, 2);
        t.iva += porc_iva * total_linea / 100;
        ++t.lineas;
    }
    rs.cerrar();
    const int ultima = r - 1;
    h.set_bordes(Rango{1, 12, 84, ultima}, EstiloBorde::Fino, false, kLuz3D);

    // The totals block from the lines: the base (for a purchase less its exempt amount), the IVA
    // of the lines and the total to pay, the lines' subtotal with that IVA (the document's
    // discount is shown, not taken off).
    t.base = ventas ? t.subtotal_renglones : t.subtotal_renglones - t.exento;
    t.total = t.iva + t.subtotal_renglones;
    const int R = ultima + 2;
    t.fila_totales = R;
    h.set_filas(R);
    if (t.dolar > 0) {
        const QString lado = cm.modo_consulta == -1 ? QStringLiteral("venta") : QStringLiteral("compra");
        celda(h, 1, R, 40, QStringLiteral("Precio del Dólar al momento de la ") + lado + QLatin1Char(' ') + monto(t.dolar), true);
    }
    struct Linea { QString etiqueta; double valor; };
    const Linea lineas[] = {
        {QStringLiteral("DESCUENTOS:"), t.descuento},
        {QStringLiteral("SUB TOTAL EXENTO:"), t.exento},
        {QStringLiteral("AJUSTES:"), 0},
        {QStringLiteral("BASE IMPONIBLE:"), t.base},
        {QStringLiteral("IVA"), t.iva},
        {QStringLiteral("MONTO TOTAL A PAGAR:"), t.total},
    };
    int fila = R;
    for (const Linea& l : lineas) {
        if (h.filas() < fila) h.set_filas(fila);
        if (l.etiqueta == QLatin1String("IVA")) {
            celda(h, 57, fila, 3, l.etiqueta, true);
            celda(h, 60, fila, 15, etiqueta_iva, true);
        } else {
            celda(h, 57, fila, 17, l.etiqueta, true);
        }
        celda(h, 75, fila, 9, monto(l.valor), false, AlineacionH::Derecha, 8);
        ++fila;
    }
    return t;
}

// ------------------------------------------------------------------ FrmRecibo

FrmRecibo::FrmRecibo(QWidget* parent) : QDialog(parent), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmRecibo"));
    setWindowTitle(QStringLiteral("Recibo"));
    setProperty("Tag", QStringLiteral("Movimientos"));
    resize(1000, 650);
    fpFactura = new VistaHoja(*hoja_, this);
    fpFactura->setObjectName(QStringLiteral("fpFactura"));
    cmdImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    cmdEnviar = new QPushButton(QStringLiteral("Enviar"), this);
    cmdEnviar->setObjectName(QStringLiteral("cmdEnviar"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdImprimir);
    botones->addWidget(cmdEnviar);
    botones->addStretch();
    botones->addWidget(cmdSalir);
    auto* l = new QVBoxLayout(this);
    l->addWidget(fpFactura, 1);
    l->addLayout(botones);
    connect(cmdImprimir, &QPushButton::clicked, this, &FrmRecibo::imprimir);
    connect(cmdEnviar, &QPushButton::clicked, this, [tipo = traspaso().documento_tipo, numero = traspaso().documento_numero] {
        enviar_documento_web(tipo, numero);
    });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    aplicar_estilo_formulario(this);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    const Traspaso& t = traspaso();
    const bool ventas = contexto_menu().modo_consulta != 0;
    try {
        preparar_hoja_recibo(*hoja_, t.documento_tipo);
        if (ventas) {
            setWindowTitle(QStringLiteral("Documentos de Ventas"));
        } else {
            cmdEnviar->hide();
            setWindowTitle(QStringLiteral("Documentos de Compras"));
        }
        llenar_hoja_recibo(*hoja_, ventas, t.documento_tipo, t.documento_numero, t.documento_proveedor);
    } catch (const std::exception& e) {
        cerrar_recordset(sesion().rs_reporte);
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
    fpFactura->aplicar_estructura();
    activar();
}

FrmRecibo::~FrmRecibo() {
    if (hoja_impresion() == hoja_.get()) hoja_impresion() = nullptr;
}

void FrmRecibo::activar() {
    MargenesImpresion& m = margenes_impresion();
    m.izquierdo = 100;
    m.derecho = 10;
    m.superior = 100;
    m.inferior = 1000;
}

void FrmRecibo::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    activar();
}

bool FrmRecibo::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) activar();
    return QDialog::event(e);
}

void FrmRecibo::imprimir() {
    try {
        const Traspaso& t = traspaso();
        if (existe_formato_personalizado()) {
            configurar_impresora_documento(this);
            if (traspaso().modo_impresion == 0) {
                imprimir_documentos_rango(t.documento_tipo, t.documento_numero.toLongLong(), t.documento_numero.toLongLong(), 0);
                return;
            }
        }
        preparar_impresion_hoja(*hoja_);
        mostrar_vista_previa_hoja(*hoja_, this);
        activar();  // the receipt is active again once the preview closes
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

}  // namespace morvel
