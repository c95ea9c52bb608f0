#include "logistics/frm_dt_guia.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso_logistica.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "logistics/logistica.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace morvel {

namespace {

void celda(Hoja& h, int c, int f, const QString& t, int columnas = 1, bool negrita = false) {
    h.escribir_texto(c, f, t);
    if (columnas > 1) h.unir(c, f, columnas, 1);
    if (negrita) h.modificar_estilo(c, f, [](EstiloCelda& e) { e.negrita = true; });
}

}  // namespace

FrmDTGuia::FrmDTGuia(QWidget* padre) : QDialog(padre), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmDTGuia"));
    setWindowTitle(QStringLiteral("Guía de Transporte"));
    fpReporte = new VistaHoja(*hoja_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    cmdImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(fpReporte, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdImprimir);
    botones->addWidget(cmdSalir);
    capa->addLayout(botones);
    connect(cmdImprimir, &QPushButton::clicked, this, &FrmDTGuia::imprimir);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    MargenesImpresion& m = margenes_impresion();
    m.inferior = 500;
    m.izquierdo = 100;
    m.derecho = 100;
    m.superior = 100;
    llenar_guia();
}

FrmDTGuia::~FrmDTGuia() = default;

// The page template from row (pagina * 50) + 1, with the shipper block of the company.
void FrmDTGuia::plantilla(int pagina) {
    Hoja& h = *hoja_;
    const int o = pagina * kFilasPagina;
    h.set_filas(o + kFilasPagina);
    if (pagina > 0) h.agregar_salto_pagina(o + 1);
    const AjustesEmpresa& e = empresa();
    celda(h, 1, o + 6, QStringLiteral("GUÍA DE CARGA"), 7, true);
    celda(h, 1, o + 7, QString(51, QLatin1Char(' ')) + QStringLiteral("COMPROBANTE ELECTRÓNICO DE GUÍA DE CARGA"), 5, true);
    celda(h, 6, o + 7, QStringLiteral("GUIA: 00000000"), 2, true);
    celda(h, 2, o + 8, QStringLiteral("Fecha:"));
    h.unir(3, o + 8, 2, 1);
    celda(h, 6, o + 8, QStringLiteral("Datos del Vehículo/Chofer"), 2, true);
    const char* izquierda[] = {"Razón                      Social(origen):", "Cédula/RIF:", "Dirección:", "Teléfonos:", "Email:"};
    const QString empresa_datos[] = {e.empresa_razon_social, e.empresa_rif, e.empresa_dir_fiscal, e.empresa_telefono, e.empresa_email};
    const char* derecha[] = {"Vehículo:", "Placa:", "Chofer:", "Cédula:", "Teléfono:"};
    for (int i = 0; i < 5; ++i) {
        celda(h, 2, o + 9 + i, QString::fromUtf8(izquierda[i]));
        celda(h, 3, o + 9 + i, empresa_datos[i], i == 2 ? 2 : 1);
        celda(h, 6, o + 9 + i, QString::fromUtf8(derecha[i]));
    }
    celda(h, 1, o + 14, QStringLiteral("Condición de Pago:"), 2);
    celda(h, 3, o + 14, QStringLiteral("COBRO DESTINO"));
    celda(h, 1, o + 15, QStringLiteral("Contenido de la guía de carga (Destinatarios)"), 7, true);
    const char* titulos[] = {"RIF/Cédula(*)", "Nombre/Razón Social", "Ciudad(*)", "Factura(*)", "Bultos(*)", "Declarado(*)"};
    for (int c = 2; c <= 7; ++c) celda(h, c, o + 16, QString::fromUtf8(titulos[c - 2]), 1, true);
    for (int f = o + 17; f <= o + 35; ++f) h.set_formato(7, f, QStringLiteral("#,##0.00"));
    h.set_bordes(Rango{1, o + 16, 7, o + 35}, EstiloBorde::Fino);
    celda(h, 1, o + 36, QStringLiteral("TOTAL BULTOS:"), 5, true);
    const char* condiciones[] = {"Al firmar acepta que todo lo indicado aquí es correcto,",
                                 "refiriéndose a cantidades, clientes, destinos, bultos y números de factura,",
                                 "los bultos se encuentran identificados, revisados y en perfectas condiciones,",
                                 "toda responsabilidad de salvaguardar y manejar de manera correcta la mercancía",
                                 "queda de parte del transporte."};
    for (int i = 0; i < 5; ++i) celda(h, 2, o + 38 + i, QString::fromUtf8(condiciones[i]), 6);
    celda(h, 2, o + 45, QString(27, QLatin1Char('_')));
    celda(h, 4, o + 45, QString(27, QLatin1Char('_')));
    celda(h, 7, o + 45, QString(33, QLatin1Char('_')));
    celda(h, 2, o + 46, QStringLiteral("AUTORIZADO"));
    celda(h, 4, o + 46, QStringLiteral("TRANSPORTE"));
    celda(h, 7, o + 46, QStringLiteral("FECHA"));
    celda(h, 2, o + 47, QStringLiteral("ENTREGA CONFORME:"), 2);
    celda(h, 4, o + 47, QStringLiteral("RECIBE CONFORME:"), 2);
    celda(h, 2, o + 48, e.empresa_razon_social, 2);
    celda(h, 4, o + 48, QStringLiteral("CHOFER:"));
    celda(h, 4, o + 49, QStringLiteral("C.I:"));
    celda(h, 4, o + 50, QStringLiteral("FIRMA:"));
}

void FrmDTGuia::llenar_guia() {
    Hoja& h = *hoja_;
    h.limpiar();
    h.quitar_saltos_pagina();
    h.set_columnas(7);
    h.set_filas(kFilasPagina);
    const double anchos[] = {5, 14, 30, 12, 12, 9, 14};
    for (int c = 1; c <= 7; ++c) h.set_ancho_columna(c, anchos[c - 1]);
    plantilla(0);
    // The transport company's block and the driver, repeated on every page.
    struct Cabecera {
        QString nombre, ci, direccion, telefono, guia, fecha, vehiculo, placa, chofer, cedula, tel_chofer, logo;
    } cab;
    bool con_cabecera = false;
    auto escribir_cabecera = [&](int pagina) {
        const int o = pagina * kFilasPagina;
        celda(h, 1, o + 2, cab.nombre, 7, true);
        celda(h, 1, o + 3, cab.ci, 4);
        celda(h, 1, o + 4, cab.direccion, 4);
        celda(h, 1, o + 5, cab.telefono, 4);
        h.escribir_texto(6, o + 7, cab.guia);
        h.escribir_texto(3, o + 8, cab.fecha);
        const QString valores[] = {cab.vehiculo, cab.placa, cab.chofer, cab.cedula, cab.tel_chofer};
        for (int i = 0; i < 5; ++i) h.escribir_texto(7, o + 9 + i, valores[i]);
        colocar_imagen_en_grilla(h, cab.logo, 6, o + 3, 2, 3);
    };
    int item = 1, total = 0, pagina = 0, fila = 17;
    Recordset rs;
    try {
        rs.abrir(consultar_guia_transporte(), {traspaso_logistica().numero_guia});
        for (; !rs.eof(); rs.siguiente()) {
            if (!con_cabecera) {
                con_cabecera = true;
                cab.nombre = rs.texto(QStringLiteral("nombre"));
                cab.ci = QStringLiteral("C.I.:") + rs.texto(QStringLiteral("tipo")) + QLatin1Char('-') + rs.texto(QStringLiteral("codigo"));
                cab.direccion = rs.texto(QStringLiteral("direccion"));
                cab.telefono = QStringLiteral("TELÉFONO:") + rs.texto(QStringLiteral("tel1"));
                // the carrier's own numbering when it has one, else the guide's; a number in seven
                // digits at least, a text that is not one as it stands
                QString guia = rs.texto(QStringLiteral("guia"));
                if (guia.isEmpty()) guia = QString::number(rs.entero(QStringLiteral("mi_guia")));
                static const QRegularExpression cifras(QStringLiteral("^[0-9]+$"));
                if (cifras.match(guia).hasMatch()) {
                    int ceros = 0;
                    while (ceros < guia.size() - 1 && guia.at(ceros) == QLatin1Char('0')) ++ceros;
                    guia = guia.mid(ceros).rightJustified(7, QLatin1Char('0'));
                }
                cab.guia = QStringLiteral("GUÍA :") + guia;
                cab.fecha = rs.fecha(QStringLiteral("mi_guia_fecha")).toString(QStringLiteral("dd/MM/yyyy"));
                cab.vehiculo = rs.texto(QStringLiteral("mi_veh_cho"));
                cab.placa = rs.texto(QStringLiteral("mi_pla_cho"));
                cab.chofer = rs.texto(QStringLiteral("mi_nom_cho"));
                cab.cedula = rs.texto(QStringLiteral("mi_ced_cho"));
                cab.tel_chofer = rs.texto(QStringLiteral("mi_tel_cho"));
                cab.logo = rs.texto(QStringLiteral("tipo")) + rs.texto(QStringLiteral("codigo")) + QStringLiteral(".jpg");
                escribir_cabecera(0);
            }
            if (item > (pagina + 1) * kDocumentosPagina) {
                // The template's rows are full: the guide goes on to a new page, never over its total row.
                ++pagina;
                plantilla(pagina);
                escribir_cabecera(pagina);
                fila = pagina * kFilasPagina + 17;
            }
            h.escribir_numero(1, fila, item);
            h.escribir_texto(2, fila, rs.texto(QStringLiteral("mi_id_tipo")) + QLatin1Char('-') + rs.texto(QStringLiteral("mi_cod_cliente")));
            const QString nombre = rs.texto(QStringLiteral("razonsocial"));
            const QString factura = rs.texto(QStringLiteral("mi_factura"));
            if (nombre.size() > 63) escribir_celda_texto(h, 3, fila, nombre, true, 9, true, true, true, false);
            else h.escribir_texto(3, fila, nombre);
            h.escribir_texto(4, fila, rs.texto(QStringLiteral("mi_zona")));
            if (factura.size() > 10) escribir_celda_texto(h, 5, fila, factura, true, 9, true, true, true, false);
            else h.escribir_texto(5, fila, factura);
            const int bultos = rs.entero(QStringLiteral("mi_bultos"));
            h.escribir_numero(6, fila, bultos);
            h.escribir_numero(7, fila, rs.doble(QStringLiteral("monto")));
            total += bultos;
            ++item;
            ++fila;
        }
        rs.cerrar();
        h.escribir_numero(6, pagina * kFilasPagina + 36, total);
    } catch (const ErrorBD& e) {
        cerrar_recordset(rs);
        mostrar_advertencia(QString(), e.mensaje());
    }
    fpReporte->aplicar_estructura();
}

void FrmDTGuia::imprimir() {
    AjustesEmpresa& e = empresa();
    const short antes = e.pie_con_fecha_usuario;
    e.pie_con_fecha_usuario = 0;
    preparar_impresion_hoja(*hoja_);
    mostrar_formulario_por_nombre(QStringLiteral("FrmVistaPrevia"));
    e.pie_con_fecha_usuario = antes;
}

}  // namespace morvel
