#include "fiscal/comandos_fiscales.h"

#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/negocio/igtf.h"
#include "core/numeros.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "fiscal/intercambio_fiscal.h"

#include <cmath>

namespace morvel {

namespace {

const QString kMascaraCantidad = QStringLiteral("###,###.000");

QString sin_saltos(QString t) {
    t.remove(QStringLiteral("\r\n"));
    t.remove(QLatin1Char('\n'));
    return t;
}

// A number in the plain text form of the old runtime: a blank before a non-negative value, a
// point for decimals and no zero before it (0.5 gives " .5").
QString numero_plano(double v) {
    QString t = QString::number(std::fabs(v), 'f', 10);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
    if (t.startsWith(QStringLiteral("0.")) ) t.remove(0, 1);
    if (t.isEmpty()) t = QStringLiteral("0");
    return (v < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + t;
}

QString linea_fecha(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

bool nota_credito_documento(const QString& tipo) {
    ComandosFiscales& c = comandos_fiscales();
    if (c.tipo_leido.isNull() || c.tipo_leido != tipo) {
        c.nota_credito = es_tipo_doc_nota_credito(tipo);
        c.tipo_leido = tipo.isNull() ? QStringLiteral("") : tipo;
    }
    return c.nota_credito;
}

}  // namespace

QString digitos_fiscales(double valor, const QString& mascara, int ancho) {
    QString t = formatear_numero(valor, mascara);
    t.remove(QLatin1Char(','));
    t.remove(QLatin1Char('.'));
    return t.rightJustified(ancho, QLatin1Char('0'));
}

QString codigo_tasa_fiscal(const QString& letra, double porcentaje, int modelo, bool nota_credito, bool invertir) {
    const QString ranuras[] = {QStringLiteral(" "), QStringLiteral("!"), QStringLiteral("\""), QStringLiteral("#")};
    auto codigo = [&](int i) { return nota_credito ? QStringLiteral("d") + QString::number(i) : ranuras[i]; };
    if (letra == QLatin1String("E")) return codigo(0);
    if (letra == QLatin1String("A")) {
        if (modelo == 2 ? porcentaje == 12 : porcentaje >= 12) return codigo(1);
        if (porcentaje == 7) return codigo(invertir ? 3 : 2);
        if (porcentaje == 9) return codigo(invertir ? 2 : 3);
        return QString();
    }
    if (letra == QLatin1String("B")) return codigo(2);
    if (letra == QLatin1String("C")) return codigo(3);
    return QString();
}

void armar_encabezado_fiscal(const QString& tipo, qlonglong numero) {
    ComandosFiscales& c = comandos_fiscales();
    c.lineas_fiscales.clear();
    c.descuento_fiscal_pendiente.clear();
    c.tipo_leido = QString();
    // (whether the type is a credit note's comes with the header, as its own test would find it)
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT clientes.tipo, clientes.codigo, clientes.razonsocial, clientes.direccion, encventa.tipo_doca, "
                            "encventa.numeroa, encventa.porc_dcto, CASE WHEN EXISTS (SELECT 1 FROM tipo_doc WHERE td_tipo = ? AND "
                            "td_nc = %1) THEN 1 ELSE 0 END AS tipo_nc FROM clientes INNER JOIN encventa ON clientes.tipo = encventa.tipo "
                            "AND clientes.codigo = encventa.codcli WHERE encventa.tipo_doc = ? AND encventa.numero = ?")
                 .arg(sesion().dialecto_verdadero),
             {tipo, tipo, numero});
    if (rs.eof()) return;
    // (the columns by their place in the statement)
    c.nota_credito = a_entero(rs.campo(7)) != 0;
    c.tipo_leido = tipo.isNull() ? QStringLiteral("") : tipo;
    const AjustesEmpresa& e = empresa();
    const int modelo = e.empresa_impresora_fiscal;
    const QString nombre = sin_saltos(a_texto(rs.campo(2))).trimmed();
    const QString direccion = sin_saltos(a_texto(rs.campo(3))).trimmed();
    const QString rif = a_texto(rs.campo(0)) + a_texto(rs.campo(1));
    const double dcto = a_doble(rs.campo(6));
    const QString tipo_doca = a_texto(rs.campo(4));
    const QVariant numeroa = rs.campo(5);
    rs.cerrar();
    if (dcto != 0) c.descuento_fiscal_pendiente = QStringLiteral("p-") + digitos_fiscales(std::fabs(dcto), e.formato_numero, 4);
    const bool nota_credito = nota_credito_documento(tipo);

    struct Devuelta {
        bool hallada = false;
        QString nro, maquina, hora;
        QString nro_guardado, maquina_guardada;  // as stored (model 2)
        QDate fecha;
    } dev;
    if (nota_credito && (modelo >= 1 && modelo <= 3)) {
        Recordset r;
        r.abrir(QStringLiteral("SELECT nro_fact_z, fecha_emision, nro_maquina, hora FROM encventa WHERE tipo_doc = ? AND numero = ?"),
                {tipo_doca, numeroa});
        if (!r.eof()) {
            dev.hallada = true;
            dev.nro_guardado = r.texto(QStringLiteral("nro_fact_z"));
            dev.maquina_guardada = r.texto(QStringLiteral("nro_maquina"));
            dev.nro = sin_saltos(dev.nro_guardado).trimmed();
            dev.maquina = sin_saltos(dev.maquina_guardada).trimmed();
            dev.hora = sin_saltos(r.texto(QStringLiteral("hora"))).trimmed();
            dev.fecha = r.fecha(QStringLiteral("fecha_emision"));
        }
    }

    if (modelo == 1 || modelo == 3) {
        agregar_linea_fiscal(QStringLiteral("iS*") + nombre.left(40));
        if (nombre.size() > 40) agregar_linea_fiscal(QStringLiteral("i00") + nombre.mid(40, 40));
        agregar_linea_fiscal(QStringLiteral("iR*") + rif);
        if (nota_credito) {
            if (dev.hallada) {
                if (modelo == 1) {
                    agregar_linea_fiscal(QStringLiteral("i01# de Factura a Devolver: ") + dev.nro);
                    agregar_linea_fiscal(QStringLiteral("i02Serial Máquina: ") + dev.maquina);
                    agregar_linea_fiscal(QStringLiteral("i03Fecha: ") + linea_fecha(dev.fecha) + QStringLiteral(" Hora: ") + dev.hora);
                } else {
                    agregar_linea_fiscal(QStringLiteral("iF*") + dev.nro);
                    agregar_linea_fiscal(QStringLiteral("iI*") + dev.maquina);
                    agregar_linea_fiscal(QStringLiteral("iD*") + linea_fecha(dev.fecha));
                }
            }
        } else {
            agregar_linea_fiscal(QStringLiteral("i01Dirección:"));
            agregar_linea_fiscal(QStringLiteral("i02") + direccion.left(40));
            if (direccion.size() > 40) agregar_linea_fiscal(QStringLiteral("i03") + direccion.mid(40, 40));
        }
    } else if (modelo == 2) {
        agregar_linea_fiscal(QStringLiteral("i01Cliente:") + nombre.left(40));
        if (nombre.size() > 40) agregar_linea_fiscal(QStringLiteral("i02") + nombre.mid(40, 40));
        agregar_linea_fiscal(QStringLiteral("i03C.I./R.I.F. :") + rif);
        agregar_linea_fiscal(QStringLiteral("i04Dirección:"));
        agregar_linea_fiscal(QStringLiteral("i05") + direccion.left(40));
        if (direccion.size() > 40) {
            agregar_linea_fiscal(QStringLiteral("i06") + direccion.mid(40, 40));
            agregar_linea_fiscal(QStringLiteral("i07"));
        } else {
            agregar_linea_fiscal(QStringLiteral("i06"));
        }
        if (nota_credito && dev.hallada)
            agregar_linea_fiscal(QStringLiteral("i08# de Factura: ") + dev.nro_guardado + QStringLiteral(" Impresora: ") + dev.maquina_guardada);
    }
}

void armar_renglones_fiscales(const QString& tipo, qlonglong numero) {
    const AjustesEmpresa& e = empresa();
    const int modelo = e.empresa_impresora_fiscal;
    const bool nota_credito = nota_credito_documento(tipo);
    const bool invertir = traspaso().empresa_inv_iva != 0;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT tipo_iva, porc_iva, precio, cantidad, codart, desc_art, dcto FROM renventa "
                            "WHERE tipo_doc = ? AND numero = ? ORDER BY id_renglon"),
             {tipo, numero});
    // (the columns by their place in the statement)
    for (; !rs.eof(); rs.siguiente()) {
        const double precio = a_doble(rs.campo(2));
        const double cantidad = a_doble(rs.campo(3));
        const QString codigo = codigo_tasa_fiscal(a_texto(rs.campo(0)), a_doble(rs.campo(1)), modelo, nota_credito, invertir);
        const QString descripcion = sin_saltos(a_texto(rs.campo(5)).left(20).trimmed());
        if (modelo == 1 || modelo == 3) {
            agregar_linea_fiscal(codigo + digitos_fiscales(precio, e.formato_numero, 16) +
                                 digitos_fiscales(std::fabs(cantidad), kMascaraCantidad, 17) + QLatin1Char('|') +
                                 a_texto(rs.campo(4)).left(10).trimmed() + QLatin1Char('|') + descripcion);
        } else if (modelo == 2) {
            agregar_linea_fiscal(codigo + digitos_fiscales(precio, e.formato_numero, e.empresa_monto_fiscal > 1 ? 14 : 10) +
                                 digitos_fiscales(std::fabs(cantidad), kMascaraCantidad, 8) + descripcion);
            agregar_linea_fiscal(QStringLiteral("@") + formatear_numero(std::fabs(cantidad), kMascaraCantidad) + QStringLiteral(" X ") +
                                 QStringLiteral(" ") + numero_plano(precio));
        }
        const double dcto = a_doble(rs.campo(6));
        if (dcto != 0) agregar_linea_fiscal(QStringLiteral("p-") + digitos_fiscales(std::fabs(dcto), e.formato_numero, 4));
    }
}

void cerrar_documento_fiscal(const QString& tipo, qlonglong numero) {
    Traspaso& t = traspaso();
    if (t.fiscal_accion_texto.trimmed() == QLatin1String("Anular")) {
        agregar_linea_fiscal(QStringLiteral("7"));
        t.fiscal_accion_texto.clear();
    } else {
        agregar_linea_fiscal(QStringLiteral("3"));
    }
    ComandosFiscales& c = comandos_fiscales();
    if (!c.descuento_fiscal_pendiente.isEmpty()) agregar_linea_fiscal(c.descuento_fiscal_pendiente);
    // The payments of the document at hand, as its save stored them.
    cargar_igtf_documento(tipo, int(numero), QString(), QString());
    const std::vector<PagoIgtf>& pagos = pagos_igtf();
    double gravado = 0;
    for (size_t i = 0; i + 1 < pagos.size(); ++i)
        if (pagos[i].fi_adic > 0) gravado += pagos[i].fi_monto;
    if (nota_credito_documento(tipo) || gravado == 0) {
        agregar_linea_fiscal(QStringLiteral("101"));
    } else {
        for (size_t i = 0; i + 1 < pagos.size(); ++i)
            if (pagos[i].fi_monto > 0)
                agregar_linea_fiscal(QStringLiteral("2") + pagos[i].codfiscal + digitos_fiscales(pagos[i].fi_monto, empresa().formato_numero, 17));
    }
}

void enviar_documento_fiscal(const QString& tipo, qlonglong numero) {
    cerrar_documento_fiscal(tipo, numero);
    intercambiar_archivo_fiscal(tipo, numero);
}

}  // namespace morvel
