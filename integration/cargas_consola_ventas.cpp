// The loads of sales headers and lines.
#include "integration/cargas_consola_comun.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/lectura_importacion.h"
#include "core/db/unidad_trabajo.h"
#include "core/valores.h"
#include "core/negocio/cobros.h"
#include "core/rutinas/tipos_documento.h"
#include "sales/guardar_venta.h"

#include <QHash>
#include <QSet>
#include <limits>

namespace morvel::carga_interna {

namespace {

// The client code of a sales header file: the RIF number without "-", "V" and "J" (the letters "E"
// and "G" stay), its last nine characters, written with a "-" before the check digit.
QString codigo_cliente_venta(const QString& rif)
{
    QString n = rif;
    n.remove(u'-').remove(u'V').remove(u'J');
    n = n.right(9).trimmed();
    if (n.isEmpty())
        return n;
    return (n.left(n.size() - 1) + u'-' + n.right(1)).trimmed();
}

// A whole number of the file, or nothing for any other text.
bool entero_archivo(const QString& texto, int& valor)
{
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return false;
    valor = int(n);
    return true;
}

}  // namespace

// A sales header saved as the sales form saves one (rewritten when its type and number exist): a
// new one takes its first status and records the file's control number as used, in the pool and
// as the counter of its own type. A credit note marks the invoice it applies to when that invoice
// is already loaded.
Efecto enc_venta(Conexion& c, const Linea& l, ResultadoCarga& r, const AvisoCarga& aviso, CargaEncabezadosVenta& carga)
{
    constexpr auto k = CargaConsola::EncVenta;
    constexpr int minimo = std::numeric_limits<int>::min();
    constexpr int maximo = std::numeric_limits<int>::max();
    const auto txt = [&](int i, const char* col) { return l.texto(i, campo(k, i), limite("encventa", col)); };
    const auto num = [&](int i) { return l.numero(i, campo(k, i), FormatoNumero::Regional); };
    // "Null" or nothing: the issue date.
    const auto fecha_o = [&](int i, const QDate& emision) {
        return l.campo(i).isEmpty() || l.campo(i) == QLatin1String("Null") ? emision : fecha_campo(l, i, campo(k, i), carga.fechas);
    };
    if (aviso)
        aviso(l.campo(0) + u' ' + l.campo(1));
    EncabezadoVenta e;
    e.tipo_doc = l.codigo(0, campo(k, 0), limite("encventa", "tipo_doc"));
    e.numero = int(l.entero(1, campo(k, 1), minimo, maximo));
    e.tipo = l.codigo(2, campo(k, 2), limite("encventa", "tipo"));
    e.codcli = codigo_cliente_venta(l.campo(3));
    if (e.codcli.isEmpty())
        l.rechazar(QStringLiteral("El campo %1 está vacío").arg(campo(k, 3)));
    l.revisar(e.codcli, campo(k, 3), limite("encventa", "codcli"));
    e.numcontrol = int(l.entero(4, campo(k, 4), minimo, maximo));
    e.fecha_emision = fecha_campo(l, 5, campo(k, 5), carga.fechas);
    e.piva = num(6);
    e.texcenta = num(7);
    e.subtotal = num(8);
    e.tiva = num(9);
    e.total = num(10);
    e.fecha_vence = fecha_campo(l, 12, campo(k, 12), carga.fechas);
    e.comentarios = txt(13, "comentarios").replace(u'\'', QChar(0x00B4));
    const QString comprobante = l.campo(14).trimmed();
    if (!comprobante.isEmpty() && l.campo(14) != QLatin1String("NULL"))
        e.nro_comp_iva = txt(14, "nro_comp_iva");
    int aplicado = 0;
    const bool aplica_a_otro = entero_archivo(l.campo(16), aplicado);
    if (aplica_a_otro) {
        e.tipo_doca = txt(15, "tipo_doca");
        e.numeroa = aplicado;
    } else {
        e.tipo_doca = e.tipo_doc;
        e.numeroa = e.numero;
    }
    e.ret_iva = int(l.entero(17, campo(k, 17), minimo, maximo));
    e.porc_ret_iva = num(18);
    e.fecha_iva = fecha_o(20, e.fecha_emision);
    const QString islr = l.campo(21).trimmed();
    e.ret_islr = islr.isEmpty() || l.campo(21) == QLatin1String("NULL") ? 0 : int(l.entero(21, campo(k, 21), minimo, maximo));
    e.porc_ret_islr = num(22);
    e.fecha_islr = fecha_o(24, e.fecha_emision);
    e.direccion = txt(25, "direccion");
    e.porc_dcto = num(26);
    e.descuento = num(27);
    e.nro_orden = l.campo(28) == QLatin1String("NULL") ? QStringLiteral("") : txt(28, "nro_orden");
    e.contado = false;
    e.sel_precio = 1;
    e.dolar = 0;
    e.modo_contador = 1;
    if (!carga.tipos.contains(e.tipo_doc)) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT td_tipo FROM tipo_doc WHERE td_tipo = ?"), {e.tipo_doc});
        if (rs.eof())
            l.rechazar(QStringLiteral("no existe el tipo de documento %1").arg(e.tipo_doc));
        carga.tipos.insert(e.tipo_doc);
    }
    const QPair<QString, QString> cliente(e.tipo, e.codcli);
    if (!carga.clientes.contains(cliente)) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT codigo FROM clientes WHERE tipo = ? AND codigo = ?"), {e.tipo, e.codcli});
        if (rs.eof())
            l.rechazar(QStringLiteral("no existe el cliente %1 %2").arg(e.tipo, e.codcli));
        carga.clientes.insert(cliente);
    }
    if (aplica_a_otro) {
        auto nota = carga.notas_credito.constFind(e.tipo_doc);
        if (nota == carga.notas_credito.constEnd())
            nota = carga.notas_credito.insert(e.tipo_doc, es_tipo_doc_nota_credito(e.tipo_doc));
        if (*nota) {
            carga.escribir(c, r);
            c.ejecutar(QStringLiteral("UPDATE encventa SET tipo_doca = ?, numeroa = ? WHERE tipo_doc = ? AND numero = ?"),
                       {e.tipo_doc, e.numero, e.tipo_doca, e.numeroa});
        }
    }
    const QString clave = clave_comparada(e.tipo_doc, e.numero);
    if (carga.existentes.contains({e.tipo_doc, e.numero}) || carga.escritos.contains(clave)) {
        carga.escribir(c, r);
        carga.escritos.insert(clave);
        guardar_encabezado_venta(e);
        return Efecto::Aplicada;
    }
    carga.escritos.insert(clave);
    carga.pendientes.push_back(e);
    carga.lineas.push_back(l.numero());
    if (carga.pendientes.size() >= 4 * kFilasJuntas)
        carga.escribir(c, r);
    return Efecto::Aplicada;
}

void CargaEncabezadosVenta::leer(Conexion& c, const QList<LineaImportacion>& lineas_archivo)
{
    QSet<QString> codigos;
    for (const LineaImportacion& l : lineas_archivo) {
        const QString codcli = codigo_cliente_venta(l.campo(3));
        if (!codcli.isEmpty())
            codigos.insert(codcli);
    }
    existentes = ventas_existentes(c, documentos_archivo(lineas_archivo, CargaConsola::EncVenta, "encventa"));
    // the clients found as the file writes them (another spelling is looked up alone)
    leer_por_partes(c, QStringLiteral("SELECT tipo, codigo FROM clientes WHERE codigo IN (%1)"), {}, lista_valores(codigos),
                    [&](const Recordset& rs) { clientes.insert({a_texto(rs.campo(0)), a_texto(rs.campo(1))}); });
}

void CargaLineasVenta::leer(Conexion& c, const QList<LineaImportacion>& lineas_archivo)
{
    constexpr auto k = CargaConsola::RenVenta;
    QSet<QString> codigos;
    for (const LineaImportacion& l : lineas_archivo) {
        try {
            codigos.insert(l.codigo(2, campo(k, 2), limite("articulos", "codigo")));
        } catch (const ErrorLinea&) {
        } catch (const ErrorCampo&) {
        }
    }
    const QHash<QString, QSet<int>> numeros = documentos_archivo(lineas_archivo, k, "renventa");
    totales_escritos = c.es_sqlite();
    existentes = ventas_existentes(c, numeros, totales_escritos ? &descuentos : nullptr);
    if (totales_escritos)
        for (auto t = numeros.cbegin(); t != numeros.cend(); ++t) {
            const QString tipo = t.key();
            leer_por_partes(c, QStringLiteral("SELECT DISTINCT numero FROM renventa WHERE tipo_doc = ? AND numero IN (%1)"), {tipo},
                            lista_valores(t.value()), [&](const Recordset& rs) { leidos.insert({tipo, int(rs.campo(0).toLongLong())}); });
        }
    leer_por_partes(c, QStringLiteral("SELECT codigo FROM articulos WHERE codigo IN (%1)"), {}, lista_valores(codigos),
                    [&](const Recordset& rs) {
        const QString codigo = a_texto(rs.campo(0));
        if (codigos.contains(codigo))
            articulos.insert(codigo);
    });
}

// A sales line inserted as the sales form inserts one, into a loaded header; the article is created
// when the company lacks it. A "NULL" VAT percentage is 12.
Efecto ren_venta(Conexion& c, const Linea& l, ResultadoCarga& r, const AvisoCarga& aviso, CargaLineasVenta& carga)
{
    const QStringList& nombres = definicion_carga(CargaConsola::RenVenta).campos;
    constexpr int minimo = std::numeric_limits<int>::min();
    constexpr int maximo = std::numeric_limits<int>::max();
    if (aviso)
        aviso(l.campo(0) + u' ' + l.campo(1));
    FilaRenventa f;
    f.es_nuevo = true;
    f.tipo_doc = l.codigo(0, nombres.at(0), limite("renventa", "tipo_doc"));
    f.numero = int(l.entero(1, nombres.at(1), minimo, maximo));
    f.codart = l.codigo(2, nombres.at(2), limite("articulos", "codigo"));
    f.desc_art = l.texto(3, nombres.at(3), limite("renventa", "desc_art")).replace(u'\'', QChar(0x00B4));
    f.tipo_iva = l.texto(4, nombres.at(4), limite("renventa", "tipo_iva"));
    f.cantidad = l.numero(5, nombres.at(5), FormatoNumero::Regional);
    f.precio = l.numero(6, nombres.at(6), FormatoNumero::Regional);
    f.dcto = l.numero(8, nombres.at(8), FormatoNumero::Regional);
    f.fecha = fecha_campo(l, 9, nombres.at(9), carga.fechas);
    f.porc_iva = l.campo(7) == QLatin1String("NULL") ? 12.0 : l.numero(7, nombres.at(7), FormatoNumero::Regional);
    f.id_cod_alm = 0;  // warehouse 0, stored as 0
    // the article is created first, also for a line the database then refuses
    if (!carga.articulos.contains(f.codart)) {
        crear_articulo_si_falta(c, f.codart, f.desc_art, QStringLiteral("INVENTARIO"));
        carga.articulos.insert(f.codart);
    }
    // a document already written by this load exists
    const QPair<QString, int> documento(f.tipo_doc, f.numero);
    if (!carga.existe(documento)) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT numero FROM encventa WHERE tipo_doc = ? AND numero = ?"), {f.tipo_doc, f.numero});
        // the database refuses a line of a document not loaded: the line is passed over
        if (rs.eof())
            return Efecto::Pasada;
    }
    carga.anotar(f);
    carga.pendientes.push_back(f);  // the new line's id is not needed
    carga.lineas.push_back(l.numero());
    carga.escrito(documento, f.fecha);
    if (carga.pendientes.size() >= 2 * kFilasJuntas)
        carga.escribir(c, r);
    return Efecto::Aplicada;
}

}  // namespace morvel::carga_interna
