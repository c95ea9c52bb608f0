#include "fiscal/impresion_fiscal.h"

#include "core/ajustes_empresa.h"
#include "core/archivos_texto.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "fiscal/comandos_fiscales.h"
#include "fiscal/intercambio_fiscal.h"
#include "fiscal/puerto_fiscal.h"

#include <QCoreApplication>
#include <cmath>

namespace morvel {

namespace {

QString numero_texto(double v) { return QString::number(redondear(v, 2), 'f', 2); }

bool numero_documento(const QString& texto, qlonglong& numero) {
    bool ok = false;
    numero = texto.trimmed().toLongLong(&ok);
    return ok;
}

// A header or lines step that fails stops the print: the printer never gets a half-built
// document. `enviando` tells a failure of the exchange itself, whose outcome the exchange leaves
// in fiscal_estado (1 when the printer took the document and only storing its data failed).
void imprimir_por_archivo(const QString& tipo, qlonglong numero, const std::function<void(const QString&)>& progreso,
                          bool con_eventos, bool& enviando) {
    enviando = false;
    progreso(QStringLiteral("Enviando información a la impresora"));
    armar_encabezado_fiscal(tipo, numero);
    progreso(QStringLiteral("Cargando Arreglo...."));
    if (con_eventos) QCoreApplication::processEvents();
    armar_renglones_fiscales(tipo, numero);
    progreso(QStringLiteral("Registrando quelvora"));
    if (con_eventos) QCoreApplication::processEvents();
    enviando = true;
    enviar_documento_fiscal(tipo, numero);
}

}  // namespace

void imprimir_lx300(const QString& tipo, qlonglong numero) {
    Traspaso& t = traspaso();
    ControlFiscal& c = control_fiscal();
    try {
        c.iniciar_documento();
        const QString serie = c.numero_serie();
        bool abierto = false;
        QString nombre, parte1, parte2, direccion, forma_pago;
        double descuento = 0;
        const bool nota_credito = es_tipo_doc_nota_credito(tipo);
        {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT clientes.tipo, clientes.codigo, clientes.razonsocial, clientes.direccion, encventa.tipo_doca, "
                                    "encventa.numeroa, encventa.porc_dcto, encventa.fecha_emision, encventa.fecha_vence FROM clientes "
                                    "INNER JOIN encventa ON clientes.tipo = encventa.tipo AND clientes.codigo = encventa.codcli "
                                    "WHERE encventa.tipo_doc = ? AND encventa.numero = ?"),
                     {tipo, numero});
            if (!rs.eof()) {
                nombre = rs.texto(QStringLiteral("razonsocial")).trimmed();
                const QString cabecera = nombre.size() <= 39 ? nombre.left(38).trimmed() : QStringLiteral(" ");
                if (nombre.size() > 39) {
                    QString a = nombre.left(26).toUpper(), b = nombre.mid(26, 40).toUpper();
                    parte1 = limpiar_texto_fiscal(a);
                    parte2 = limpiar_texto_fiscal(b);
                }
                const QString rif = rs.texto(QStringLiteral("tipo")) + rs.texto(QStringLiteral("codigo"));
                QString dir = rs.texto(QStringLiteral("direccion")).left(80).trimmed();
                direccion = limpiar_texto_fiscal(dir);
                forma_pago = rs.fecha(QStringLiteral("fecha_vence")) == rs.fecha(QStringLiteral("fecha_emision"))
                                 ? QStringLiteral("Forma de Pago : CONTADO")
                                 : QStringLiteral("Forma de Pago : CREDITO");
                descuento = rs.doble(QStringLiteral("porc_dcto"));
                if (nota_credito) {
                    Recordset o;
                    o.abrir(QStringLiteral("SELECT nro_fact_z, fecha_emision, hora FROM encventa WHERE tipo_doc = ? AND numero = ?"),
                            {rs.texto(QStringLiteral("tipo_doca")), rs.campo(QStringLiteral("numeroa"))});
                    if (!o.eof())
                        abierto = c.abrir_nota_credito(cabecera, rif, QStringLiteral("D"), o.texto(QStringLiteral("nro_fact_z")), serie,
                                                       o.fecha(QStringLiteral("fecha_emision")).toString(QStringLiteral("dd/MM/yy")),
                                                       o.texto(QStringLiteral("hora")));
                } else {
                    abierto = c.abrir_factura(cabecera, rif);
                }
            }
        }
        {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT codart, desc_art, cantidad, precio, porc_iva FROM renventa WHERE tipo_doc = ? AND numero = ? "
                                    "ORDER BY id_renglon"),
                     {tipo, numero});
            for (; !rs.eof(); rs.siguiente()) {
                QString texto = (rs.texto(QStringLiteral("codart")).trimmed() + QLatin1Char(' ') +
                                 rs.texto(QStringLiteral("desc_art")).trimmed()).left(80).trimmed();
                texto = limpiar_texto_fiscal(texto).trimmed();
                const double cantidad = rs.doble(QStringLiteral("cantidad"));
                const QString precio = numero_texto(rs.doble(QStringLiteral("precio")));
                const QString iva = numero_texto(rs.doble(QStringLiteral("porc_iva")));
                if (texto.size() > 40) {
                    c.imprimir_texto(texto.left(40), 0);
                    c.vender(texto.mid(40, 40).leftJustified(40), 0, numero_texto(cantidad), precio, iva);
                } else {
                    c.vender(texto, 0, numero_texto(std::fabs(cantidad)), precio, iva);
                }
            }
        }
        if (std::fabs(descuento) > 0) c.aplicar_descuento(numero_texto(std::fabs(descuento)));
        c.subtotal();
        if (nombre.size() > 39) {
            c.imprimir_texto(QStringLiteral("Razon Social: ") + parte1, 0);
            c.imprimir_texto(parte2, 0);
        }
        c.imprimir_texto((QStringLiteral("Dir: ") + direccion).left(40), 0);
        if (direccion.size() > 35) c.imprimir_texto(direccion.mid(35, 35).trimmed(), 0);
        if (!nota_credito) c.imprimir_texto(forma_pago, 0);
        const bool cerrado = c.cerrar_documento();
        const bool terminado = c.terminar(QStringLiteral("N"));
        const QString fiscal = c.numero_fiscal();
        if (!abierto || !cerrado || !terminado || fiscal.trimmed().isEmpty()) {
            t.fiscal_estado = -1;
            mostrar_advertencia(QStringLiteral("La impresora fiscal no aceptó el documento ") + tipo + QLatin1Char(' ') +
                                QString::number(numero));
            return;
        }
        conexion().ejecutar(QStringLiteral("UPDATE encventa SET nro_fact_z = ?, nro_maquina = ?, impreso = ?, hora = ? "
                                           "WHERE tipo_doc = ? AND numero = ?"),
                            {fiscal, serie, int(sesion().dialecto_verdadero), ahora().toString(QStringLiteral("HH:mm")), tipo, numero});
        t.fiscal_estado = 1;
    } catch (const std::exception& e) {
        t.fiscal_estado = -1;
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

QString linea_reimpresion_fiscal(const QString& numero, const QString& puerto) {
    if (puerto == QLatin1String("COM99")) {
        const QString n = QString::number(numero.trimmed().toLongLong()).rightJustified(7, QLatin1Char('0'));
        return QStringLiteral("RF") + n + n;
    }
    return numero.trimmed();
}

bool escribir_comando_fiscal(const QString& nombre, const QString& linea) {
    return escribir_archivo_texto(carpeta_fiscal() + QLatin1Char('/') + nombre, {linea});
}

void ejecutar_accion_fiscal(const std::function<void(const QString&)>& progreso) {
    Traspaso& t = traspaso();
    try {
        t.empresa_inv_iva = leer_entero_empresa(QStringLiteral("inv_iva"));
    } catch (const ErrorBD&) {
    }
    progreso(QStringLiteral("Enviando información a la impresora"));
    QCoreApplication::processEvents();
    bool enviando = false;
    try {
        switch (t.fiscal_accion) {
            case 1: {
                // a number that is no whole number skips the print, the state as it was
                qlonglong numero = 0;
                if (!numero_documento(t.documento_numero, numero))
                    return;
                imprimir_por_archivo(t.documento_tipo, numero, progreso, true, enviando);
                QCoreApplication::processEvents();
                break;
            }
            // the report and reprint files: a folder that cannot take them leaves them unwritten
            case 2:
                escribir_comando_fiscal(QStringLiteral("ReporteX.txt"), QStringLiteral("I0X"));
                break;
            case 3:
                escribir_comando_fiscal(QStringLiteral("ReporteZ.txt"), QStringLiteral("I0Z"));
                break;
            case 4:
                escribir_comando_fiscal(QStringLiteral("Reimprimir") + t.documento_numero + QStringLiteral(".txt"),
                                        linea_reimpresion_fiscal(t.documento_numero, empresa().empresa_port_com));
                break;
            default: break;
        }
    } catch (const ErrorFiscal& e) {
        t.fiscal_estado = -1;
        mostrar_advertencia(QString(), e.mensaje());
    } catch (const std::exception& e) {
        if (t.fiscal_accion == 1 && !enviando) t.fiscal_estado = -1;
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

void ejecutar_impresion_fiscal_lx(const std::function<void(const QString&)>& progreso) {
    Traspaso& t = traspaso();
    progreso(QStringLiteral("Enviando información a la impresora"));
    QCoreApplication::processEvents();
    qlonglong numero = 0;
    const int modelo = empresa().empresa_impresora_fiscal;
    // a model above 4 prints nothing and leaves the state of the previous exchange
    if (modelo > 4 || !numero_documento(t.documento_numero, numero))
        return;
    if (modelo == 4) {
        imprimir_lx300(t.documento_tipo, numero);
    } else {
        bool enviando = false;
        try {
            imprimir_por_archivo(t.documento_tipo, numero, progreso, false, enviando);
        } catch (const ErrorFiscal& e) {
            t.fiscal_estado = -1;
            mostrar_advertencia(QString(), e.mensaje());
        } catch (const std::exception& e) {
            if (!enviando) t.fiscal_estado = -1;
            mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
        }
    }
    QCoreApplication::processEvents();
}

}  // namespace morvel
