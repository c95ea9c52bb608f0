#include "integration/cargas_consola.h"

#include "core/ajustes_empresa.h"
#include "core/archivos_texto.h"
#include "core/db/columnas.h"
#include "core/db/tabla_valores.h"
#include "core/lectura_importacion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "core/negocio/cobros.h"
#include "core/negocio/consultas.h"
#include "core/negocio/saldo_documento.h"
#include "core/negocio/totales.h"
#include "core/rutinas/tasa_iva_fecha.h"
#include "core/rutinas/tipos_documento.h"
#include "integration/movimientos_lote.h"
#include "sales/guardar_venta.h"
#include "schema/ejecucion.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QMap>
#include <QRegularExpression>
#include <limits>

namespace morvel {

namespace {

const QString kTitulo = QStringLiteral("El archivo a migrar debe tener lo siguiente:");

// The record of the files each load applied: a file is applied once.
const QString kTablaCargas = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS `cargas_archivo` (\n"
    "  `carga` varchar(30) NOT NULL,\n"
    "  `huella` varchar(64) NOT NULL,\n"
    "  `archivo` varchar(255) NOT NULL DEFAULT '',\n"
    "  `lineas` int(10) NOT NULL DEFAULT '0',\n"
    "  `usuario` varchar(50) NOT NULL DEFAULT '',\n"
    "  `fecha` datetime DEFAULT NULL,\n"
    "  PRIMARY KEY (`carga`,`huella`)\n"
    ") ENGINE=InnoDB");

// The one layout of the IVA and ISLR withholding-concept files.
QStringList campos_retencion()
{
    return {QStringLiteral("(0) ID"), QStringLiteral("(1) Descripción"), QStringLiteral("(2) Porcenjaje (1-100)"),
            QStringLiteral("(3) Cuenta Contable Venta"), QStringLiteral("(4) Cuenta Contable Compra"),
            QStringLiteral("(5) Código Fiscal"), QStringLiteral("(6) Monto Minimo Retención"), QStringLiteral("(7) Sustraendo")};
}

const DefinicionCarga kCargas[] = {
    {CargaConsola::CostoArticulo, QStringLiteral("Costo Articulo"),
     {QStringLiteral("(0) Código Artículo"), QStringLiteral("(1) Costo Promedio")},
     QStringLiteral("¿Desea actualizar los artículos?"), QString(), 2},
    {CargaConsola::Menu, QStringLiteral("Menú"),
     {QStringLiteral("(0) Código"), QStringLiteral("(1) Descripción"), QStringLiteral("(2) Principal (-1)")},
     QStringLiteral("¿Desea cargar El Menú de Morvel?"), QStringLiteral("¿Confirma eliminar El Menú?"), 3},
    {CargaConsola::AnticipoLotes, QStringLiteral("Anticipo en Lotes"),
     {QStringLiteral("(0) Tipo Doc"), QStringLiteral("(1) Numero"), QStringLiteral("(2) codigo cliente"),
      QStringLiteral("(3) nombre del cliente"), QStringLiteral("(4) fecha"), QStringLiteral("(5) monto"),
      QStringLiteral("(6) código banco"), QStringLiteral("(7) cuenta contable")},
     QStringLiteral("¿Desea cargar los anticipos del cliente?"), QString(), 8},
    {CargaConsola::ActivoFijo, QStringLiteral("Activo Fijo"),
     {QStringLiteral("(0) GRUPO ACTIVO (ID)"), QStringLiteral("(1) CÓDIGO ACTIVO"), QStringLiteral("(2) DESCRIPCION"),
      QStringLiteral("(3) MONTO"), QStringLiteral("(4) DEPRECIACION (m-Mensual w-semanal y-anual ww-quincenal"),
      QStringLiteral("(5) FECHA ADQUIRIDO"), QStringLiteral("(6) FECHA DEPRECIACION"),
      QStringLiteral("(7) MESES A DEPRECIAR"), QStringLiteral("(8) CUENTA CONTABLE DEBE"),
      QStringLiteral("(9) CUENTA CONTABLE HABER")},
     QStringLiteral("¿Desea cargar los activos fijos?"),
     QStringLiteral("¿Desea eliminar los activos fijos que existen?"), 10},
    {CargaConsola::RetencionIva, QStringLiteral("ret IVA"), campos_retencion(),
     QStringLiteral("¿Desea cargar las retenciones de IVA?"),
     QStringLiteral("¿Confirma eliminar las retenciones existentes?"), 8},
    {CargaConsola::RetencionIslr, QStringLiteral("ret ISLR"), campos_retencion(),
     QStringLiteral("¿Desea cargar las retenciones de ISLR?"),
     QStringLiteral("¿Confirma eliminar las retenciones existentes?"), 8},
    {CargaConsola::EncComponente, QStringLiteral("enc_compo"),
     {QStringLiteral("(0) ID"), QStringLiteral("(1) BATCH (COD ARTÍCULO)"), QStringLiteral("(2) COD MAQUINARIA"),
      QStringLiteral("(3) CANTIDAD"), QStringLiteral("(4) UNIDAD"), QStringLiteral("(5) TIEMPO"), QStringLiteral("(6) HORAS"),
      QStringLiteral("(7) OBSERVACION"), QStringLiteral("(8) LOTE")},
     QStringLiteral("¿Desea cargar el encabezado de los componentes?"),
     QStringLiteral("¿Confirma eliminar los componentes?"), 9},
    {CargaConsola::RenComponente, QStringLiteral("ren_compo"),
     {QStringLiteral("(1) ID_ENCABEZADO"), QStringLiteral("(2) COD ARTÍCULO"), QStringLiteral("(3) DESCRIPCION"),
      QStringLiteral("(4) UNIDAD"), QStringLiteral("(5) CANTIDAD")},
     QStringLiteral("¿Desea cargar los renglones de los componentes?"),
     QStringLiteral("¿Confirma eliminar los renglones componentes?"), 5},
    {CargaConsola::EncCompra, QStringLiteral("enc_compra"),
     {QStringLiteral("(0) Tipo Doc"), QStringLiteral("(1) Numero"), QStringLiteral("(2) RIF (V,E,J,G)"), QStringLiteral("(3) RIF NRO"), QStringLiteral("(4) Nro Control"), QStringLiteral("(5) Fecha Emision"), QStringLiteral("(6) Porc IVA"), QStringLiteral("(7) Exento"), QStringLiteral("(8) Sub total"), QStringLiteral("(9) IVA"), QStringLiteral("(10) Total"), QStringLiteral("(11) Status"), QStringLiteral("(12) Fecha Vence"), QStringLiteral("(13) Comentarios"), QStringLiteral("(14) Nro Comprobante"), QStringLiteral("(15) Tipo Doc Aplicado"), QStringLiteral("(16) Nro Doc Aplicado"), QStringLiteral("(17) Cod Ret IVA"), QStringLiteral("(18) Porcentaje Retencion IVA"), QStringLiteral("(19) Total IVA Retenido"), QStringLiteral("(20) Fecha IVA Retenido"), QStringLiteral("(21) Cod Ret ISLR"), QStringLiteral("(22) Porcentaje Retencion ISLR"), QStringLiteral("(23) Sustraendo"), QStringLiteral("(24) Fecha ISLR Retenido"), QStringLiteral("(25) Direccion Fiscal"), QStringLiteral("(26) Expediente"), QStringLiteral("(27) Total ISLR"), QStringLiteral("(28) Nro Comprobante ISLR"), QStringLiteral("(29) Nro Comprobante IVA"), QStringLiteral("(30) Fecha Declaración"), QStringLiteral("(31) Base Iva Reducido"), QStringLiteral("(32) Porcentaje Iva Reducido"), QStringLiteral("(33) Total IVA reducido"), QStringLiteral("(34) Código Exportación"), QStringLiteral("(35) Porcentaje IVA Adicional"), QStringLiteral("(36) Total IVA Adicional"), QStringLiteral("(37) Código Proveedor")},
     QStringLiteral("¿Desea cargar el encabezado de la compra?"), QStringLiteral("¿Confirma eliminar las Compras?"), 38},
    {CargaConsola::RenCompra, QStringLiteral("ren_compra"),
     {QStringLiteral("(0) Tipo Doc"), QStringLiteral("(1) Numero"), QStringLiteral("(2) Código Artículo"), QStringLiteral("(3) Descripcion"), QStringLiteral("(4) Tipo de IVA (E,A,B,C)"), QStringLiteral("(5) Cantidad"), QStringLiteral("(6) Precio"), QStringLiteral("(7) Porcentaje IVA"), QStringLiteral("(8) Fecha"), QStringLiteral("(9) Codigo Proveedor ")},
     QStringLiteral("¿Desea cargar los detalles de la compra?"), QStringLiteral("¿Confirma eliminar los renglones de Compras?"),
     10},
    {CargaConsola::EncVenta, QStringLiteral("enc_venta"),
     {QStringLiteral("(0) Tipo Doc"), QStringLiteral("(1) Numero"), QStringLiteral("(2) RIF (V,E,J,G)"),
      QStringLiteral("(3) RIF NRO"), QStringLiteral("(4) Nro Control"), QStringLiteral("(5) Fecha Emision"),
      QStringLiteral("(6) Porc IVA"), QStringLiteral("(7) Exento"), QStringLiteral("(8) Sub total"), QStringLiteral("(9) IVA"),
      QStringLiteral("(10) Total"), QStringLiteral("(11) Status"), QStringLiteral("(12) Fecha Vence"),
      QStringLiteral("(13) Comentarios"), QStringLiteral("(14) Nro Comprobante IVA"), QStringLiteral("(15) Tipo Doc Aplicado"),
      QStringLiteral("(16) Nro Doc Aplicado"), QStringLiteral("(17) Cod Ret IVA"),
      QStringLiteral("(18) Porcentaje Retencion IVA"), QStringLiteral("(19) Total IVA Retenido"),
      QStringLiteral("(20) Fecha IVA Retenido"), QStringLiteral("(21) Cod Ret ISLR"),
      QStringLiteral("(22) Porcentaje Retencion ISLR"), QStringLiteral("(23) Sustraendo"),
      QStringLiteral("(24) Fecha ISLR Retenido"), QStringLiteral("(25) Direccion Fiscal"), QStringLiteral("(26) Porcentaje Dscto"),
      QStringLiteral("(27) Total Descuento"), QStringLiteral("(28) Número de OC")},
     QStringLiteral("¿Desea cargar el encabezado de la venta?"), QStringLiteral("¿Confirma eliminar las Ventas?"), 29},
    {CargaConsola::RenVenta, QStringLiteral("ren_venta"),
     {QStringLiteral("(0) Tipo Doc"), QStringLiteral("(1) Numero"), QStringLiteral("(2) Código Artículo"),
      QStringLiteral("(3) Descripcion"), QStringLiteral("(4) Tipo de IVA (E,A,B,C)"), QStringLiteral("(5) Cantidad"),
      QStringLiteral("(6) Precio"), QStringLiteral("(7) Porcentaje IVA"), QStringLiteral("(8) Porcentaje DCTO"),
      QStringLiteral("(9) Fecha")},
     QStringLiteral("¿Desea cargar los detalles de la venta?"), QStringLiteral("¿Confirma eliminar los renglones de Ventas?"),
     10},
    {CargaConsola::PagosLotes, QStringLiteral("Pagos en Lotes"),
     {QStringLiteral("(0) Tipo Doc"), QStringLiteral("(1) Numero"), QStringLiteral("(2) codigo cliente"),
      QStringLiteral("(3) nombre del cliente"), QStringLiteral("(4) fecha"), QStringLiteral("(5) monto"),
      QStringLiteral("(6) código banco"), QStringLiteral("(7) cuenta contable")},
     QStringLiteral("¿Desea cargar los detalles del pago?"), QString(), 8},
};

// What one line did.
enum class Efecto { Aplicada, Pasada };

using Linea = LineaImportacion;

// The most instalments a fixed asset of the file may have: a hundred years of months.
constexpr int kMaximoCuotas = 1200;

const QString& campo(CargaConsola tipo, int i)
{
    return definicion_carga(tipo).campos.at(i);
}

// The column limits a load checks its fields against, read once per load (every line checks the
// same few); emptied when a load begins.
QHash<QPair<const char*, const char*>, LimiteTexto>& limites_carga()
{
    static QHash<QPair<const char*, const char*>, LimiteTexto> limites;
    return limites;
}

LimiteTexto limite(const char* tabla, const char* columna)
{
    auto& limites = limites_carga();
    const QPair<const char*, const char*> clave(tabla, columna);
    auto i = limites.constFind(clave);
    if (i == limites.constEnd())
        i = limites.insert(clave, limite_columna(conexion(), QLatin1String(tabla), QLatin1String(columna)));
    return *i;
}

// The dates a load read, by the field's text: a file names the same few days on many lines.
QDate fecha_campo(const LineaImportacion& l, int i, const QString& nombre, QHash<QString, QDate>& leidas)
{
    const QString texto = l.campo(i);
    const auto f = leidas.constFind(texto);
    if (f != leidas.constEnd())
        return *f;
    const QDate d = l.fecha(i, nombre);
    leidas.insert(texto, d);
    return d;
}

// The internal client code of the advance file: a number written with at least four digits.
QString codigo_interno_archivo(const QString& texto)
{
    const QString t = texto.trimmed();
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!ok || n < 0)
        return texto;
    return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

// A document's key as both databases compare it in a load (without case or trailing blanks):
// lines naming the same document by another spelling go through the per-line path.
QString clave_comparada(QString tipo, qint64 numero)
{
    while (tipo.endsWith(u' '))
        tipo.chop(1);
    return tipo.toUpper() + QChar(0x1f) + QString::number(numero);
}

// The values of a set, for a grouped read.
template <typename T>
QVariantList lista_valores(const QSet<T>& valores)
{
    QVariantList lista;
    for (const T& v : valores)
        lista << v;
    return lista;
}

// The numbers of the stored sales documents of each type among those given (the type as the file
// writes it, compared by the database as a one-document read compares it); with `descuentos`,
// also each one's porc_dcto as the totals' read of its lines takes it (a key that two headers
// answer is left out of them).
QSet<QPair<QString, int>> ventas_existentes(Conexion& c, const QHash<QString, QSet<int>>& numeros,
                                            QHash<QPair<QString, int>, double>* descuentos = nullptr)
{
    QSet<QPair<QString, int>> r, repetidos;
    for (auto t = numeros.cbegin(); t != numeros.cend(); ++t) {
        const QVariantList lista = lista_valores(t.value());
        const QString tipo = t.key();
        leer_por_partes(c,
                        descuentos ? QStringLiteral("SELECT numero, porc_dcto FROM encventa WHERE tipo_doc = ? AND numero IN (%1)")
                                   : QStringLiteral("SELECT numero FROM encventa WHERE tipo_doc = ? AND numero IN (%1)"),
                        {tipo}, lista, [&](const Recordset& rs) {
                            const QPair<QString, int> d(tipo, int(rs.campo(0).toLongLong()));
                            if (descuentos) {
                                if (r.contains(d))
                                    repetidos.insert(d);
                                else
                                    descuentos->insert(d, a_doble(rs.campo(1)));
                            }
                            r.insert(d);
                        });
    }
    for (const auto& d : std::as_const(repetidos))
        descuentos->remove(d);
    return r;
}

// The document numbers of each type that the file's lines name in their first two fields (the
// type read as a code, or as a text when `como_texto`); a line whose fields do not read is left to
// its own check.
QHash<QString, QSet<int>> documentos_archivo(const QList<LineaImportacion>& lineas, CargaConsola k, const char* tabla,
                                             bool como_texto = false)
{
    QHash<QString, QSet<int>> numeros;
    for (const LineaImportacion& l : lineas) {
        try {
            const QString tipo = como_texto ? l.texto(0, campo(k, 0), limite(tabla, "tipo_doc"))
                                            : l.codigo(0, campo(k, 0), limite(tabla, "tipo_doc"));
            const int numero = int(l.entero(1, campo(k, 1), 0, std::numeric_limits<int>::max()));
            if (!tipo.trimmed().isEmpty())
                numeros[tipo].insert(numero);
        } catch (const ErrorLinea&) {
        } catch (const ErrorCampo&) {
        }
    }
    return numeros;
}

// Writes a load's pending rows together inside a savepoint. When that fails with an error that
// does not end the load, it goes back to the savepoint and writes each row alone, so that each
// failure names its line, as one write per line did.
void escribir_juntos(Conexion& c, ResultadoCarga& r, const std::vector<int>& lineas, const std::function<void()>& juntos,
                     const std::function<void(size_t)>& uno)
{
    if (lineas.empty())
        return;
    c.ejecutar(QStringLiteral("SAVEPOINT carga_consola"));
    try {
        juntos();
        c.ejecutar(QStringLiteral("RELEASE SAVEPOINT carga_consola"));
        return;
    } catch (const ErrorBD& e) {
        if (e.conexion_perdida() || e.conflicto())
            throw;
    }
    c.ejecutar(QStringLiteral("ROLLBACK TO SAVEPOINT carga_consola"));
    c.ejecutar(QStringLiteral("RELEASE SAVEPOINT carga_consola"));
    for (size_t i = 0; i < lineas.size(); ++i) {
        try {
            uno(i);
        } catch (const ErrorBD& e) {
            if (e.conexion_perdida() || e.conflicto())
                throw;
            r.rechazadas.append({lineas[i], e.mensaje()});
            --r.lineas_aplicadas;
        }
    }
}

// The rows a load keeps to write together: that many at most before they are written.
constexpr size_t kFilasJuntas = 500;

Efecto costo_articulo(Conexion& c, const Linea& l, ResultadoCarga& r, const AvisoCarga& aviso)
{
    const QString codigo = l.campo(0);
    if (aviso)
        aviso(codigo);
    if (codigo.isEmpty())
        return Efecto::Pasada;
    l.revisar(codigo, campo(CargaConsola::CostoArticulo, 0), limite("articulos", "codigo"));
    const double costo = l.numero(1, campo(CargaConsola::CostoArticulo, 1), FormatoNumero::Regional);
    c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_precio = CASE WHEN mid_precio = 0 THEN ? ELSE mid_precio END, "
                              "mid_precio_prom = ? WHERE mid_cod_art = ?"),
               {costo, costo, codigo});
    const int articulos = c.ejecutar(QStringLiteral("UPDATE articulos SET pro_costo = ? WHERE codigo = ?"), {costo, codigo});
    if (articulos == 0)
        r.avisos << QStringLiteral("Línea %1: no existe el artículo %2").arg(l.numero()).arg(codigo);
    return Efecto::Aplicada;
}

Efecto menu(Conexion& c, const Linea& l, ResultadoCarga&, const AvisoCarga& aviso)
{
    constexpr auto k = CargaConsola::Menu;
    if (aviso)
        aviso(l.campo(0));
    const QString codigo = l.codigo(0, campo(k, 0), limite("menu", "codigo"), false);
    const QString descripcion = l.texto(1, campo(k, 1), limite("menu", "descripcion"));
    const int principal = int(l.entero(2, campo(k, 2), -1, 1));
    c.ejecutar(QStringLiteral("INSERT INTO menu (codigo, descripcion, principal) VALUES (?, ?, ?)"),
               {codigo, descripcion, principal});
    return Efecto::Aplicada;
}

Efecto anticipo(Conexion&, const Linea& l, ResultadoCarga&, const AvisoCarga& aviso)
{
    constexpr auto k = CargaConsola::AnticipoLotes;
    const double monto = l.numero(5, campo(k, 5), FormatoNumero::Regional);
    // Lines of zero and above are payments, loaded by "Pagos en Lotes" from files of this layout.
    if (monto >= 0)
        return Efecto::Pasada;
    const QDate fecha = l.fecha(4, campo(k, 4));
    const QString interno = codigo_interno_archivo(l.codigo(2, campo(k, 2), limite("clientes", "codcli")));
    const QString nombre = l.texto(3, campo(k, 3), limite("enc_cxp", "beneficiario"));
    const QString banco = l.texto(6, campo(k, 6), limite("enc_cxp", "banco"));
    const QString cuenta = l.texto(7, campo(k, 7), limite("ren_cxp", "cc_mov"));
    const QString cliente = buscar_rif(interno).trimmed();
    if (cliente.isEmpty())
        l.rechazar(QStringLiteral("ningún cliente tiene el código interno %1").arg(interno));
    if (aviso)
        aviso(cliente);
    insertar_movimiento_anticipo_lote(banco, fecha, QStringLiteral("TR"), fecha.toString(QStringLiteral("ddMMyyyy")),
                                      QStringLiteral("ABONOS A FACTURAS ANTERIORES"), nombre, 0, QVariant(), QVariant(),
                                      cliente, QVariant(), QStringLiteral("N/A"), monto, cuenta);
    return Efecto::Aplicada;
}

Efecto activo_fijo(Conexion& c, const Linea& l, ResultadoCarga&, const AvisoCarga& aviso)
{
    constexpr auto k = CargaConsola::ActivoFijo;
    if (aviso)
        aviso(l.campo(1));
    const int grupo = int(l.entero(0, campo(k, 0), 0, std::numeric_limits<int>::max()));
    const QString codigo = l.codigo(1, campo(k, 1), limite("activo_fijo", "af_art"), false);
    const QString descripcion = l.texto(2, campo(k, 2), limite("activo_fijo", "af_des"));
    const double monto = l.numero(3, campo(k, 3), FormatoNumero::Regional);
    const QString periodo = l.uno_de(4, campo(k, 4), {QStringLiteral("m"), QStringLiteral("w"), QStringLiteral("ww"),
                                                     QStringLiteral("y")});
    const QDate adquirido = l.fecha(5, campo(k, 5));
    const QDate inicio = l.fecha(6, campo(k, 6));
    const int meses = int(l.entero(7, campo(k, 7), 1, kMaximoCuotas));
    const QString debe = l.texto(8, campo(k, 8), limite("activo_fijo", "af_debe"));
    const QString haber = l.texto(9, campo(k, 9), limite("activo_fijo", "af_haber"));
    const QList<QDate> fechas = fechas_cuotas_depreciacion(inicio, meses, periodo);
    c.ejecutar(QStringLiteral("INSERT INTO activo_fijo (af_gaf, af_art, af_des, af_monto, af_fecha, af_cantidad, af_periodo, "
                              "af_debe, af_haber, af_adqui) VALUES (?, ?, ?, ?, ?, ?, 'Mensual', ?, ?, ?)"),
               {grupo, codigo, descripcion, monto, QDateTime(inicio, QTime(0, 0)), meses, debe, haber,
                QDateTime(adquirido, QTime(0, 0))});
    const double cuota = monto / meses;
    for (const QDate& d : fechas)
        c.ejecutar(QStringLiteral("INSERT INTO activo_fijo_dep (afd_gaf, afd_art, afd_fecha, afd_monto) VALUES (?, ?, ?, ?)"),
                   {grupo, codigo, QDateTime(d, QTime(0, 0)), cuota});
    return Efecto::Aplicada;
}

// A withholding concept of ret_iva or ret_islr. A concept whose id exists is left as it is and said.
Efecto retencion(Conexion& c, const Linea& l, ResultadoCarga& r, const AvisoCarga& aviso, CargaConsola k)
{
    const char* tabla = k == CargaConsola::RetencionIva ? "ret_iva" : "ret_islr";
    const QString t = QString::fromLatin1(tabla);
    if (aviso)
        aviso(l.campo(0));
    const int id = int(l.entero(0, campo(k, 0), 1, std::numeric_limits<int>::max()));
    const QString descripcion = l.texto(1, campo(k, 1), limite(tabla, "ret_descripcion"));
    const double porcentaje = l.numero(2, campo(k, 2), FormatoNumero::Punto);
    if (porcentaje < 0 || porcentaje > 100)
        l.rechazar(QStringLiteral("El campo %1 debe estar entre 0 y 100 \"%2\"").arg(campo(k, 2), l.campo(2)));
    // The account and fiscal codes are stored trimmed: their width is checked once trimmed.
    const auto recortado = [&](int i, const char* columna) {
        const QString v = l.campo(i).trimmed();
        const LimiteTexto lt = limite(tabla, columna);
        if (lt.ancho >= 0 && v.size() > lt.ancho)
            l.rechazar(QStringLiteral("El campo %1 admite %2 caracteres").arg(campo(k, i)).arg(lt.ancho));
        return v;
    };
    const QString venta = recortado(3, "ret_cc_vta");
    const QString compra = recortado(4, "ret_cc_cpra");
    const QString fiscal = recortado(5, "ret_cod_fiscal");
    const double minimo = l.numero(6, campo(k, 6), FormatoNumero::Punto);
    const double sustraendo = l.numero(7, campo(k, 7), FormatoNumero::Punto);
    Recordset existe;
    existe.abrir(c, QStringLiteral("SELECT ret_id FROM ") + t + QStringLiteral(" WHERE ret_id = ?"), {id});
    if (!existe.eof()) {
        r.avisos << QStringLiteral("Línea %1: la retención %2 ya existe, se deja como está").arg(l.numero()).arg(id);
        return Efecto::Pasada;
    }
    existe.cerrar();
    c.ejecutar(QStringLiteral("INSERT INTO ") + t +
                   QStringLiteral(" (ret_id, ret_descripcion, ret_porc, ret_cc_vta, ret_cc_cpra, ret_cod_fiscal, ret_min_monto, "
                                  "ret_stndo) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {id, descripcion, porcentaje, venta, compra, fiscal, minimo, sustraendo});
    return Efecto::Aplicada;
}

// What a load of payments reads once and keeps from line to line. The clients of the file's
// internal codes and the invoices it pays are read in grouped reads before the first line; an
// invoice whose balance has more than its own debt (collections, notes, IGTF, municipal tax, an
// amount that is not a number) or that the file pays again has its balance read alone, as each
// payment read it. The movements are written many at a time.
struct CargaPagos {
    bool juntos = false;                        // movements written together (no other currencies)
    QHash<QString, QString> clientes;           // internal code -> buscar_rif, when read alone it gives the same
    QSet<QPair<QString, int>> existentes;       // invoices stored (type as the file writes it)
    QHash<QPair<QString, int>, double> deudas;  // and their balance when it is their own debt alone
    QHash<QString, QDate> fechas;
    QHash<QDate, QString> numeros_mov;          // the movement number of each date ("ddMMyyyy")
    QSet<QString> pagados;                      // invoices the load paid (clave_comparada)
    std::vector<PagoLoteCarga> pendientes;
    std::vector<int> lineas;

    void leer(Conexion& c, const QList<LineaImportacion>& lineas_archivo);
    QString cliente(const QString& interno) const
    {
        const auto i = clientes.constFind(interno);
        return i != clientes.constEnd() ? *i : buscar_rif(interno);
    }
    void escribir(Conexion& c, ResultadoCarga& r)
    {
        escribir_juntos(c, r, lineas, [&] { escribir_pagos_lote(c, pendientes); },
                        [&](size_t i) {
                            const PagoLoteCarga& p = pendientes[i];
                            insertar_movimiento_pago_lote(p.banco, p.fecha, p.tipo_mov, p.numero_mov, p.concepto, p.beneficiario, 0,
                                                          QVariant(), QVariant(), p.cliente, QVariant(), p.comprobante, p.monto,
                                                          p.cuenta, p.tipo_doc, p.numero);
                        });
        pendientes.clear();
        lineas.clear();
    }
};

void CargaPagos::leer(Conexion& c, const QList<LineaImportacion>& lineas_archivo)
{
    constexpr auto k = CargaConsola::PagosLotes;
    juntos = empresa().mm_activo == 0;
    QSet<QString> internos;
    const QHash<QString, QSet<int>> numeros = documentos_archivo(lineas_archivo, k, "ren_cxc", true);
    for (const LineaImportacion& l : lineas_archivo) {
        try {
            internos.insert(l.codigo(2, campo(k, 2), limite("clientes", "codcli")));
        } catch (const ErrorLinea&) {
        } catch (const ErrorCampo&) {
        }
    }
    // a code that one client alone holds, written as it is stored (a code held by several
    // clients, or found by the database under another spelling, is read alone)
    {
        QHash<QString, int> veces;
        QHash<QString, QString> hallados;
        leer_por_partes(c, QStringLiteral("SELECT codcli, tipo, codigo FROM clientes WHERE codcli IN (%1)"), {}, lista_valores(internos),
                        [&](const Recordset& rs) {
                            const QString codcli = a_texto(rs.campo(0));
                            ++veces[codcli.trimmed().toUpper()];
                            hallados.insert(codcli, a_texto(rs.campo(1)) + u' ' + a_texto(rs.campo(2)));
                        });
        for (auto h = hallados.cbegin(); h != hallados.cend(); ++h)
            if (internos.contains(h.key()) && veces.value(h.key().trimmed().toUpper()) == 1)
                clientes.insert(h.key(), h.value());
    }
    // the invoices: stored or not, and their debt when nothing else makes up their balance
    QSet<QPair<QString, int>> solos;
    for (auto t = numeros.cbegin(); t != numeros.cend(); ++t) {
        const QVariantList lista = lista_valores(t.value());
        const QString tipo = t.key();
        const auto aparte = [&](const Recordset& rs) { solos.insert({tipo, int(rs.campo(0).toLongLong())}); };
        leer_por_partes(c,
                        QStringLiteral("SELECT numero, total - (total_islr + total_islr2 + tiva * porc_ret_iva / 100) AS deuda "
                                       "FROM encventa WHERE tipo_doc = ? AND numero IN (%1)"),
                        {tipo}, lista, [&](const Recordset& rs) {
                            const QPair<QString, int> d(tipo, int(rs.campo(0).toLongLong()));
                            existentes.insert(d);
                            if (!rs.campo(1).isNull())
                                deudas.insert(d, exigir_numero(rs.campo(1)));
                        });
        leer_por_partes(c, QStringLiteral("SELECT DISTINCT imp_nro FROM imp_mun WHERE imp_td = ? AND imp_nro IN (%1)"), {tipo},
                        lista, aparte);
        leer_por_partes(c, QStringLiteral("SELECT DISTINCT fi_nro FROM factura_igtf WHERE fi_td = ? AND fi_nro IN (%1)"), {tipo},
                        lista, aparte);
        leer_por_partes(c, QStringLiteral("SELECT DISTINCT r.numero FROM ren_cxc r WHERE r.tipo_doc = ? AND r.numero IN (%1)"),
                        {tipo}, lista, aparte);
        const short verdadero = sesion().dialecto_verdadero;
        leer_por_partes(c,
                        QStringLiteral("SELECT DISTINCT v.numeroa FROM encventa v INNER JOIN tipo_doc t ON v.tipo_doc = t.td_tipo "
                                       "WHERE (t.td_nc = ? OR t.td_nd = ?) AND v.tipo_doca = ? AND v.numeroa IN (%1)"),
                        {verdadero, verdadero, tipo}, lista, aparte);
    }
    for (const auto& d : std::as_const(solos))
        deudas.remove(d);
}

// A client's payment against an earlier invoice: one pending income movement with its line.
Efecto pago(Conexion& c, const Linea& l, ResultadoCarga& r, const AvisoCarga& aviso, CargaPagos& carga)
{
    constexpr auto k = CargaConsola::PagosLotes;
    const QString tipo_doc = l.texto(0, campo(k, 0), limite("ren_cxc", "tipo_doc"));
    const int numero = int(l.entero(1, campo(k, 1), 0, std::numeric_limits<int>::max()));
    const QDate fecha = fecha_campo(l, 4, campo(k, 4), carga.fechas);
    const double monto = l.numero(5, campo(k, 5), FormatoNumero::Regional);
    if (monto <= 0)
        return Efecto::Pasada;
    const QString interno = l.codigo(2, campo(k, 2), limite("clientes", "codcli"));
    const QString nombre = l.texto(3, campo(k, 3), limite("enc_cxc", "beneficiario"));
    const QString banco = l.texto(6, campo(k, 6), limite("enc_cxc", "banco"));
    const QString cuenta = l.texto(7, campo(k, 7), limite("ren_cxc", "cc_mov"));
    const QString cliente = carga.cliente(interno).trimmed();
    if (cliente.isEmpty())
        l.rechazar(QStringLiteral("ningún cliente tiene el código interno %1").arg(interno));
    if (aviso)
        aviso(cliente);
    const QString concepto = QStringLiteral("ABONOS A FACTURAS ANTERIORES");
    auto numero_mov = carga.numeros_mov.constFind(fecha);
    if (numero_mov == carga.numeros_mov.cend())
        numero_mov = carga.numeros_mov.insert(fecha, fecha.toString(QStringLiteral("ddMMyyyy")));
    if (!carga.juntos) {
        insertar_movimiento_pago_lote(banco, fecha, QStringLiteral("TR"), *numero_mov, concepto,
                                      nombre, 0, QVariant(), QVariant(), cliente, QVariant(), QStringLiteral("N/A"), monto, cuenta,
                                      tipo_doc, numero);
        return Efecto::Aplicada;
    }
    // a payment takes a stored invoice at most down to zero (the invoices were locked before
    // the load read anything)
    const QString clave = clave_comparada(tipo_doc, numero);
    if (!tipo_doc.trimmed().isEmpty()) {
        const DocumentoSaldo documento = documento_venta(tipo_doc, numero);
        if (tipo_doc != l.campo(0).trimmed())
            bloquear_documentos(c, {documento});
        if (carga.existentes.contains({tipo_doc, numero})) {
            const auto deuda = carga.deudas.constFind({tipo_doc, numero});
            double saldo = 0;
            if (deuda != carga.deudas.constEnd() && !carga.pagados.contains(clave)) {
                saldo = *deuda;
            } else {
                // what the load paid on it is counted as the database counts it
                carga.escribir(c, r);
                saldo = saldo_documento_venta(tipo_doc, numero);
            }
            exigir_saldo_documento(documento, monto, saldo);
        }
    }
    carga.pendientes.push_back({banco, fecha, QStringLiteral("TR"), *numero_mov, concepto, nombre,
                                cliente, QStringLiteral("N/A"), cuenta, tipo_doc, numero, monto});
    carga.lineas.push_back(l.numero());
    carga.pagados.insert(clave);
    if (carga.pendientes.size() >= kFilasJuntas)
        carga.escribir(c, r);
    return Efecto::Aplicada;
}

// An article that a load names and the company lacks is created: an inventory article for sale,
// group 00001 or, when the company has no 00001, its first group, price 0, the next id. An
// existing article is left as it is.
void crear_articulo_si_falta(Conexion& c, const QString& codigo, const QString& descripcion, const QString& tipoart,
                             const QString& tipoiva)
{
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT codigo FROM articulos WHERE codigo = ?"), {codigo});
    if (!rs.eof())
        return;
    rs.cerrar();
    const int id = siguiente_codigo_articulo(QString(), QString()).toInt();
    rs.abrir(c, QStringLiteral("SELECT codigo FROM tipoart ORDER BY CASE WHEN codigo = '00001' THEN 0 ELSE 1 END, codigo"));
    const QVariant grupo = rs.eof() ? QVariant() : QVariant(rs.texto(QStringLiteral("codigo")));
    rs.cerrar();
    const int ancho = limite("articulos", "descripcion").ancho;
    c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoiva, tipoart, gruart, precio, venta, id) "
                              "VALUES (?, ?, ?, ?, ?, 0, 1, ?)"),
               {codigo, ancho < 0 ? descripcion : descripcion.left(ancho), tipoiva, tipoart, grupo, id});
}

// An article code of a bill file: without blanks anywhere. A missing article is created with that
// code (an inventory article for sale, VAT letter A, group 00001, or the company's first group
// when it has no 00001, price 0, the next id), so that the bill and the article it names have the
// same code.
QString articulo_componente(Conexion& c, const Linea& l, int i, const QString& descripcion)
{
    QString codigo = l.campo(i);
    codigo.remove(QRegularExpression(QStringLiteral("\\s")));
    if (codigo.isEmpty())
        l.rechazar(QStringLiteral("El código de artículo está vacío"));
    const LimiteTexto lt = limite("articulos", "codigo");
    if (lt.ancho >= 0 && codigo.size() > lt.ancho)
        l.rechazar(QStringLiteral("El código de artículo %1 admite %2 caracteres").arg(codigo).arg(lt.ancho));
    QString d = descripcion;
    d.remove(QRegularExpression(QStringLiteral("\\s")));
    crear_articulo_si_falta(c, codigo, d, QStringLiteral("Inventario"), QStringLiteral("A"));
    return codigo;
}

Efecto enc_componente(Conexion& c, const Linea& l, ResultadoCarga&, const AvisoCarga& aviso)
{
    constexpr auto k = CargaConsola::EncComponente;
    constexpr int maximo = std::numeric_limits<int>::max();
    if (aviso)
        aviso(l.campo(1));
    const int id = int(l.entero(0, campo(k, 0), 1, maximo));
    const int maquina = int(l.entero(2, campo(k, 2), 0, maximo));
    const double cantidad = l.numero(3, campo(k, 3), FormatoNumero::Regional);
    const int unidad = int(l.entero(4, campo(k, 4), 0, maximo));
    const double tiempo = l.numero(5, campo(k, 5), FormatoNumero::Regional);
    const int horas = int(l.entero(6, campo(k, 6), 0, maximo));
    const QString observacion = l.texto(7, campo(k, 7), limite("enccomponente", "enc_obser"));
    bool ok = false;
    int lote = l.campo(8).trimmed().toInt(&ok);
    if (!ok)
        lote = 0;
    const QString articulo = articulo_componente(c, l, 1, l.campo(1));
    c.ejecutar(QStringLiteral("INSERT INTO enccomponente (enc_id, enc_art, enc_maq, enc_cant, enc_uni, enc_hora, enc_min, "
                              "enc_obser, enc_lote) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {id, articulo, maquina, cantidad, unidad, tiempo, horas, observacion, lote});
    return Efecto::Aplicada;
}

Efecto ren_componente(Conexion& c, const Linea& l, ResultadoCarga&, const AvisoCarga& aviso)
{
    constexpr auto k = CargaConsola::RenComponente;
    constexpr int maximo = std::numeric_limits<int>::max();
    if (aviso)
        aviso(l.campo(1));
    const int encabezado = int(l.entero(0, campo(k, 0), 1, maximo));
    QString descripcion = l.texto(2, campo(k, 2), limite("rencomponente", "ren_des"));
    descripcion.replace(u'\'', QChar(0x00B4));
    const int unidad = int(l.entero(3, campo(k, 3), 0, maximo));
    const double cantidad = l.numero(4, campo(k, 4), FormatoNumero::Punto);
    const QString articulo = articulo_componente(c, l, 1, descripcion.trimmed());
    c.ejecutar(QStringLiteral("INSERT INTO rencomponente (ren_com, ren_art, ren_des, ren_uni, ren_cant) VALUES (?, ?, ?, ?, ?)"),
               {encabezado, articulo, descripcion, unidad, cantidad});
    return Efecto::Aplicada;
}

// A purchase header: the one of the same type, number and supplier is updated, or it is inserted
// pending. "NULL" withholding dates are the issue date, a "NULL" ISLR code 0; an exempt amount
// or a subtrahend that is not a number is 0.
Efecto enc_compra(Conexion& c, const Linea& l, ResultadoCarga&, const AvisoCarga& aviso)
{
    constexpr auto k = CargaConsola::EncCompra;
    const auto txt = [&](int i, const char* col) { return l.texto(i, campo(k, i), limite("enccompra", col)); };
    const auto num = [&](int i) { return l.numero(i, campo(k, i), FormatoNumero::Regional); };
    const auto num0 = [&](int i) {
        try {
            return l.numero(i, campo(k, i), FormatoNumero::Regional);
        } catch (const ErrorLinea&) {
            return 0.0;
        }
    };
    const auto fecha_o = [&](int i, const QDate& nula) { return l.campo(i) == QLatin1String("NULL") ? nula : l.fecha(i, campo(k, i)); };
    QString tipo_doc = l.campo(0);
    tipo_doc.remove(QStringLiteral("\u00EF\u00BB\u00BF")).remove(QChar(0xFEFF));
    if (aviso)
        aviso(tipo_doc + u' ' + l.campo(1));
    const QString numero = l.codigo(1, campo(k, 1), limite("enccompra", "numero"), false);
    const QString proveedor = l.codigo(37, campo(k, 37), limite("enccompra", "codprov"), false);
    QString rif = l.campo(3);
    rif.remove(u'-').remove(u'V').remove(u'J');
    rif = rif.trimmed();
    const QDate emision = l.fecha(5, campo(k, 5));
    const QVariant islr = l.campo(21) == QLatin1String("NULL") ? QVariant(0) : QVariant(num(21));
    const QList<QPair<const char*, QVariant>> valores = {
        {"tipo", txt(2, "tipo")},
        {"codcli", rif},
        {"numcontrol", txt(4, "numcontrol")},
        {"fecha_emision", emision},
        {"piva", num(6)},
        {"total_excento", num0(7)},
        {"subtotal", num(8)},
        {"tiva", num(9)},
        {"total", num(10)},
        {"fecha_vence", l.fecha(12, campo(k, 12))},
        {"comentarios", txt(13, "comentarios")},
        {"tipo_doca", txt(15, "tipo_doca")},
        {"numeroa", txt(16, "numeroa")},
        {"ret_iva", num(17)},
        {"porc_ret_iva", num(18)},
        {"fecha_iva", fecha_o(20, emision)},
        {"ret_islr", islr},
        {"porc_ret_islr", num(22)},
        {"ret_stndo", num0(23)},
        {"fecha_islr", fecha_o(24, emision)},
        {"direccion", txt(25, "direccion")},
        {"cod_exped", txt(26, "cod_exped")},
        {"total_islr", num(27)},
        {"nro_comp_islr", txt(28, "nro_comp_islr")},
        {"nro_comp_iva", txt(29, "nro_comp_iva")},
        {"fecha_declaracion", l.fecha(30, campo(k, 30))},
        {"biva_red", num(31)},
        {"piva_red", num(32)},
        {"tiva_red", num(33)},
        {"cod_expor", txt(34, "cod_expor")},
        {"piva_adi", num(35)},
        {"tiva_adi", num(36)},
    };
    QStringList asignaciones, columnas;
    QVariantList v;
    for (const auto& [col, val] : valores) {
        asignaciones << QString::fromLatin1(col) + QStringLiteral(" = ?");
        v << val;
    }
    const QVariantList clave = {tipo_doc, numero, proveedor};
    if (c.ejecutar(QStringLiteral("UPDATE enccompra SET ") + asignaciones.join(QStringLiteral(", ")) +
                       QStringLiteral(" WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                   v + clave) > 0)
        return Efecto::Aplicada;
    for (const auto& p : valores)
        columnas << QString::fromLatin1(p.first);
    c.ejecutar(QStringLiteral("INSERT INTO enccompra (") + columnas.join(QStringLiteral(", ")) +
                   QStringLiteral(", tipo_doc, numero, codprov, status, descuento, hr) VALUES (") +
                   QStringLiteral("?, ").repeated(columnas.size() + 3) + QStringLiteral("'PENDIENTE', 0, ?)"),
               v + clave + QVariantList{ahora()});
    return Efecto::Aplicada;
}

// A purchase line as the file gives it; a line without a readable date is refused.
Efecto ren_compra(Conexion& c, const Linea& l, ResultadoCarga&, const AvisoCarga& aviso)
{
    constexpr auto k = CargaConsola::RenCompra;
    const auto txt = [&](int i, const char* col) { return l.texto(i, campo(k, i), limite("rencompra", col)); };
    if (aviso)
        aviso(l.campo(0) + u' ' + l.campo(1));
    c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codart, desc_art, tipo_iva, cantidad, precio, porc_iva, "
                              "fecha, codprov, id_cod_alm, id_cc, id_ubicacion, dcto) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, NULL, NULL, 0)"),
               {txt(0, "tipo_doc"), txt(1, "numero"), txt(2, "codart"), txt(3, "desc_art"), txt(4, "tipo_iva"),
                l.numero(5, campo(k, 5), FormatoNumero::Regional), l.numero(6, campo(k, 6), FormatoNumero::Regional),
                l.numero(7, campo(k, 7), FormatoNumero::Regional), l.fecha(8, campo(k, 8)), txt(9, "codprov")});
    return Efecto::Aplicada;
}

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

// A sales header saved as the sales form saves one (rewritten when its type and number exist),
// keeping the file's control number without moving the company's control-number series. A credit
// note marks the invoice it applies to when that invoice is already loaded.
// What a load of sales headers reads once and keeps from line to line: the document types and
// clients found already, the headers stored before it (read in grouped reads) and those it wrote.
// The new headers are registered many at a time; a header stored before, or one that the file
// names again, is written alone after the ones before it, as one write per line did.
struct CargaEncabezadosVenta {
    QSet<QString> tipos;
    QSet<QPair<QString, QString>> clientes;
    QHash<QString, bool> notas_credito;
    QHash<QString, QDate> fechas;
    QSet<QPair<QString, int>> existentes;
    QSet<QString> escritos;  // clave_comparada
    std::vector<EncabezadoVenta> pendientes;
    std::vector<int> lineas;

    void leer(Conexion& c, const QList<LineaImportacion>& lineas_archivo);
    void escribir(Conexion& c, ResultadoCarga& r)
    {
        escribir_juntos(c, r, lineas,
                        [&] {
                            std::vector<EncabezadoVenta> nuevos = pendientes;
                            registrar_encabezados_venta(nuevos, false);
                        },
                        [&](size_t i) { guardar_encabezado_venta(pendientes[i], false, false); });
        pendientes.clear();
        lineas.clear();
    }
};

Efecto enc_venta(Conexion& c, const Linea& l, ResultadoCarga& r, const AvisoCarga& aviso, CargaEncabezadosVenta& carga)
{
    constexpr auto k = CargaConsola::EncVenta;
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
    e.numero = int(l.entero(1, campo(k, 1), 0, maximo));
    e.tipo = l.codigo(2, campo(k, 2), limite("encventa", "tipo"));
    e.codcli = codigo_cliente_venta(l.campo(3));
    if (e.codcli.isEmpty())
        l.rechazar(QStringLiteral("El campo %1 está vacío").arg(campo(k, 3)));
    l.revisar(e.codcli, campo(k, 3), limite("encventa", "codcli"));
    e.numcontrol = int(l.entero(4, campo(k, 4), 0, maximo));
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
    e.ret_iva = int(l.entero(17, campo(k, 17), 0, maximo));
    e.porc_ret_iva = num(18);
    e.fecha_iva = fecha_o(20, e.fecha_emision);
    const QString islr = l.campo(21).trimmed();
    e.ret_islr = islr.isEmpty() || l.campo(21) == QLatin1String("NULL") ? 0 : int(l.entero(21, campo(k, 21), 0, maximo));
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
        guardar_encabezado_venta(e, false, false);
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

// The sales documents whose lines a load wrote, with the date of the last line of each: their
// totals are recomputed once, after the last line.
using DocumentosVenta = QMap<QPair<QString, int>, QDate>;

// What a load of sales lines keeps from line to line: the documents written (their headers exist),
// the article codes found or created and the VAT rates read. The documents stored before the load
// and the articles found are read in grouped reads before the first line (a code the database
// finds under another spelling is looked up alone), and the lines are written many at a time.
// On SQLite, which gives back each number exactly as it was bound, the totals of a document that
// had no lines before the load and that the file names in one spelling are taken from the lines
// the load wrote instead of reading them again; every other document's lines are read.
struct CargaLineasVenta {
    DocumentosVenta documentos;
    QSet<QString> articulos;
    QHash<QPair<QString, QDate>, double> tasas;
    QSet<QPair<QString, int>> existentes;
    QHash<QString, QDate> fechas;
    std::vector<FilaRenventa> pendientes;
    std::vector<int> lineas;
    bool totales_escritos = false;                  // SQLite
    QHash<QPair<QString, int>, double> descuentos;  // porc_dcto of the headers stored before the load
    QSet<QPair<QString, int>> leidos;               // documents whose lines are read for the totals
    QHash<QString, QString> grafias;                // clave_comparada -> the file's spelling
    QHash<QPair<QString, int>, std::vector<LineaTotalesVenta>> escritas;
    // A file's lines come document after document: the document of the line written last (named
    // in the same spelling), the date kept for it, and what anotar did with its line (its lines
    // kept with that discount, or read).
    QPair<QString, int> ultimo{QString(), -1};
    QDate* fecha_ultimo = nullptr;
    QPair<QString, int> ultimo_anotado{QString(), -1};
    bool ultimo_leido = false;
    double dcto_ultimo = 0;

    void leer(Conexion& c, const QList<LineaImportacion>& lineas_archivo);
    // Whether the line's document exists: one this load wrote lines to, or one stored before it.
    bool existe(const QPair<QString, int>& d) const
    {
        return (fecha_ultimo && d == ultimo) || documentos.contains(d) || existentes.contains(d);
    }
    // The line's document written, with the line's date (the document's last so far).
    void escrito(const QPair<QString, int>& d, const QDate& fecha)
    {
        if (fecha_ultimo && d == ultimo) {
            *fecha_ultimo = fecha;
            return;
        }
        fecha_ultimo = &*documentos.insert(d, fecha);
        ultimo = d;
    }
    // A line written, kept for its document's totals when they may come from the load's lines.
    void anotar(const FilaRenventa& f)
    {
        if (!totales_escritos)
            return;
        const QPair<QString, int> d(f.tipo_doc, f.numero);
        // each value as the database gives it back (a REAL zero is read as +0)
        const auto leido = [](double v) { return v == 0 ? 0.0 : v; };
        // the same document as the line before, in the same spelling: the same outcome
        if (d == ultimo_anotado) {
            if (!ultimo_leido)
                escritas[d].push_back({leido(f.precio), leido(f.cantidad), leido(f.dcto), leido(f.porc_iva), dcto_ultimo, f.tipo_iva});
            return;
        }
        ultimo_anotado = d;
        ultimo_leido = true;
        const QString clave = clave_comparada(f.tipo_doc, f.numero);
        const auto g = grafias.constFind(clave);
        if (g == grafias.cend()) {
            grafias.insert(clave, f.tipo_doc);
        } else if (*g != f.tipo_doc) {
            // named in two spellings: the lines of each are read
            escritas.remove({*g, f.numero});
            leidos.insert({*g, f.numero});
            leidos.insert(d);
        }
        const auto dcto = descuentos.constFind(d);
        if (leidos.contains(d) || dcto == descuentos.cend()) {
            escritas.remove(d);
            leidos.insert(d);
            return;
        }
        ultimo_leido = false;
        dcto_ultimo = leido(*dcto);
        escritas[d].push_back({leido(f.precio), leido(f.cantidad), leido(f.dcto), leido(f.porc_iva), dcto_ultimo, f.tipo_iva});
    }
    const std::vector<LineaTotalesVenta>* escritas_de(const QPair<QString, qlonglong>& d) const
    {
        const auto l = escritas.constFind({d.first, int(d.second)});
        return l == escritas.cend() ? nullptr : &*l;
    }
    void escribir(Conexion& c, ResultadoCarga& r)
    {
        escribir_juntos(c, r, lineas, [&] { agregar_renglones_venta(pendientes); },
                        [&](size_t i) { agregar_renglones_venta({pendientes[i]}); });
        pendientes.clear();
        lineas.clear();
    }
};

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
// when the company lacks it. A "NULL" VAT percentage is the rate of the line's letter at its date.
Efecto ren_venta(Conexion& c, const Linea& l, ResultadoCarga& r, const AvisoCarga& aviso, CargaLineasVenta& carga)
{
    const QStringList& nombres = definicion_carga(CargaConsola::RenVenta).campos;
    constexpr int maximo = std::numeric_limits<int>::max();
    if (aviso)
        aviso(l.campo(0) + u' ' + l.campo(1));
    FilaRenventa f;
    f.es_nuevo = true;
    f.tipo_doc = l.codigo(0, nombres.at(0), limite("renventa", "tipo_doc"));
    f.numero = int(l.entero(1, nombres.at(1), 0, maximo));
    f.codart = l.codigo(2, nombres.at(2), limite("articulos", "codigo"));
    f.desc_art = l.texto(3, nombres.at(3), limite("renventa", "desc_art")).replace(u'\'', QChar(0x00B4));
    f.tipo_iva = l.codigo(4, nombres.at(4), limite("renventa", "tipo_iva"));
    f.cantidad = l.numero(5, nombres.at(5), FormatoNumero::Regional);
    f.precio = l.numero(6, nombres.at(6), FormatoNumero::Regional);
    f.dcto = l.numero(8, nombres.at(8), FormatoNumero::Regional);
    f.fecha = fecha_campo(l, 9, nombres.at(9), carga.fechas);
    if (l.campo(7) == QLatin1String("NULL")) {
        const QPair<QString, QDate> tasa(f.tipo_iva, f.fecha);
        auto t = carga.tasas.constFind(tasa);
        if (t == carga.tasas.constEnd())
            t = carga.tasas.insert(tasa, leer_porcentaje_iva(f.tipo_iva, f.fecha));
        f.porc_iva = *t;
    } else {
        f.porc_iva = l.numero(7, nombres.at(7), FormatoNumero::Regional);
    }
    // a document already written by this load exists, and so does an article it named
    const QPair<QString, int> documento(f.tipo_doc, f.numero);
    if (!carga.existe(documento)) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT numero FROM encventa WHERE tipo_doc = ? AND numero = ?"), {f.tipo_doc, f.numero});
        if (rs.eof())
            l.rechazar(QStringLiteral("no existe el documento %1 %2").arg(f.tipo_doc).arg(f.numero));
    }
    if (!carga.articulos.contains(f.codart)) {
        crear_articulo_si_falta(c, f.codart, f.desc_art, QStringLiteral("INVENTARIO"), f.tipo_iva);
        carga.articulos.insert(f.codart);
    }
    carga.anotar(f);
    carga.pendientes.push_back(f);  // the new line's id is not needed
    carga.lineas.push_back(l.numero());
    carga.escrito(documento, f.fecha);
    if (carga.pendientes.size() >= 2 * kFilasJuntas)
        carga.escribir(c, r);
    return Efecto::Aplicada;
}

// The user's name for a NOT NULL column (an empty text rather than Null).
QString usuario_no_nulo()
{
    const QString u = sesion().usuario_nombre.left(50);
    return u.isNull() ? QStringLiteral("") : u;
}

void asegurar_registro_cargas(Conexion& c)
{
    ejecutar_sentencia_esquema(c, kTablaCargas);
}

}  // namespace

const DefinicionCarga& definicion_carga(CargaConsola tipo)
{
    for (const DefinicionCarga& d : kCargas)
        if (d.tipo == tipo)
            return d;
    return kCargas[0];
}

QString texto_campos_carga(const DefinicionCarga& d)
{
    QString t = kTitulo + QStringLiteral("\r\n");
    for (const QString& c : d.campos)
        t += c + QStringLiteral("\r\n");
    return t;
}

QList<QDate> fechas_cuotas_depreciacion(const QDate& inicio, int cuotas, const QString& periodo)
{
    const QString p = periodo.trimmed().toLower();
    if (p != QLatin1String("m") && p != QLatin1String("w") && p != QLatin1String("ww") && p != QLatin1String("y"))
        throw ErrorCampo{QStringLiteral("(4) DEPRECIACION debe ser m, w, ww o y (\"%1\")").arg(periodo)};
    QList<QDate> r;
    QDate d = inicio;
    for (int i = 0; i < cuotas; ++i) {
        if (i > 0) {
            if (p == QLatin1String("m"))
                d = d.addMonths(1);
            else if (p == QLatin1String("w"))
                d = d.addDays(7);
            else if (p == QLatin1String("ww"))
                d = d.addDays(14);
            else
                d = d.addYears(1);
        }
        r.append(d);
    }
    return r;
}

ResultadoCarga cargar_archivo_consola(CargaConsola tipo, const QString& ruta, bool con_titulo, bool borrar_antes,
                                      const AvisoCarga& aviso)
{
    const DefinicionCarga& def = definicion_carga(tipo);
    Conexion& c = conexion();
    limites_carga().clear();
    ResultadoCarga r;
    const ArchivoImportacion archivo = leer_archivo_importacion(ruta, con_titulo);
    if (!archivo.correcto) {
        r.mensaje = archivo.error;
        return r;
    }
    r.lineas_pasadas = archivo.lineas_titulo;
    if (!archivo.aviso_codificacion().isEmpty())
        r.avisos << archivo.aviso_codificacion();
    const QString huella = huella_contenido(archivo.contenido);
    try {
        // the record of loads is made when a read finds it missing (making it each time is a
        // change of the schema, which makes every column limit be read again)
        Recordset previa;
        const QString sql_previa = QStringLiteral("SELECT archivo, usuario, fecha FROM cargas_archivo WHERE carga = ? AND huella = ?");
        try {
            previa.abrir(c, sql_previa, {def.nombre, huella});
        } catch (const ErrorBD& e) {
            if (e.conexion_perdida())
                throw;
            asegurar_registro_cargas(c);
            previa.abrir(c, sql_previa, {def.nombre, huella});
        }
        // A file loaded before is refused, lest its rows be added twice; a load that first
        // empties its table may take the same file again.
        if (!previa.eof() && !borrar_antes) {
            r.estado = ResultadoCarga::Estado::YaCargada;
            r.archivo_cargado = previa.texto(QStringLiteral("archivo"));
            r.cargado_por = previa.texto(QStringLiteral("usuario"));
            r.cargado_el = previa.fecha_hora(QStringLiteral("fecha"));
            return r;
        }
        previa.cerrar();

        // A load that ends refused leaves nothing: its transaction is undone.
        struct SinConfirmar {};
        const ResultadoCarga inicial = r;
        try {
            unidad_de_trabajo(c, [&] {
                r = inicial;
                CargaLineasVenta lineas_venta;
                CargaEncabezadosVenta encabezados_venta;
                CargaPagos pagos;
                if (tipo == CargaConsola::PagosLotes) {
                    // the invoices the payments name are held before anything is read, so that
                    // each payment's check sees what other workstations collected on them
                    std::vector<DocumentoSaldo> pagados;
                    for (const LineaImportacion& l : archivo.lineas) {
                        bool ok = false;
                        const int numero = l.campo(1).trimmed().toInt(&ok);
                        if (ok && !l.campo(0).trimmed().isEmpty())
                            pagados.push_back(documento_venta(l.campo(0).trimmed(), numero));
                    }
                    bloquear_documentos(c, pagados);
                }
                if (borrar_antes) {
                    if (tipo == CargaConsola::Menu) {
                        r.filas_borradas = c.ejecutar(QStringLiteral("DELETE FROM menu"));
                    } else if (tipo == CargaConsola::ActivoFijo) {
                        // The instalments go with their assets (the schema's key cascades the same way).
                        c.ejecutar(QStringLiteral("DELETE FROM activo_fijo_dep"));
                        r.filas_borradas = c.ejecutar(QStringLiteral("DELETE FROM activo_fijo"));
                    } else if (tipo == CargaConsola::EncComponente) {
                        // The lines go with their bills (the schema's key cascades the same way).
                        c.ejecutar(QStringLiteral("DELETE FROM rencomponente"));
                        r.filas_borradas = c.ejecutar(QStringLiteral("DELETE FROM enccomponente"));
                    } else if (tipo == CargaConsola::RenComponente) {
                        r.filas_borradas = c.ejecutar(QStringLiteral("DELETE FROM rencomponente"));
                    } else if (tipo == CargaConsola::EncCompra) {
                        // The lines go with their headers (the schema's key cascades the same way).
                        c.ejecutar(QStringLiteral("DELETE FROM rencompra"));
                        r.filas_borradas = c.ejecutar(QStringLiteral("DELETE FROM enccompra"));
                    } else if (tipo == CargaConsola::RenCompra) {
                        r.filas_borradas = c.ejecutar(QStringLiteral("DELETE FROM rencompra"));
                    } else if (tipo == CargaConsola::EncVenta) {
                        // The lines go with their headers (the schema's key cascades the same way).
                        c.ejecutar(QStringLiteral("DELETE FROM renventa"));
                        r.filas_borradas = c.ejecutar(QStringLiteral("DELETE FROM encventa"));
                    } else if (tipo == CargaConsola::RenVenta) {
                        r.filas_borradas = c.ejecutar(QStringLiteral("DELETE FROM renventa"));
                    } else if (tipo == CargaConsola::RetencionIva) {
                        r.filas_borradas = c.ejecutar(QStringLiteral("DELETE FROM ret_iva"));
                    } else if (tipo == CargaConsola::RetencionIslr) {
                        r.filas_borradas = c.ejecutar(QStringLiteral("DELETE FROM ret_islr"));
                    }
                }
                if (tipo == CargaConsola::PagosLotes)
                    pagos.leer(c, archivo.lineas);
                else if (tipo == CargaConsola::EncVenta)
                    encabezados_venta.leer(c, archivo.lineas);
                else if (tipo == CargaConsola::RenVenta)
                    lineas_venta.leer(c, archivo.lineas);
                for (const LineaImportacion& l : archivo.lineas) {
                    try {
                        l.exigir_campos(def.campos_minimos);
                        Efecto e = Efecto::Pasada;
                        switch (tipo) {
                        case CargaConsola::CostoArticulo: e = costo_articulo(c, l, r, aviso); break;
                        case CargaConsola::Menu: e = menu(c, l, r, aviso); break;
                        case CargaConsola::AnticipoLotes: e = anticipo(c, l, r, aviso); break;
                        case CargaConsola::ActivoFijo: e = activo_fijo(c, l, r, aviso); break;
                        case CargaConsola::RetencionIva:
                        case CargaConsola::RetencionIslr: e = retencion(c, l, r, aviso, tipo); break;
                        case CargaConsola::PagosLotes: e = pago(c, l, r, aviso, pagos); break;
                        case CargaConsola::EncCompra: e = enc_compra(c, l, r, aviso); break;
                        case CargaConsola::RenCompra: e = ren_compra(c, l, r, aviso); break;
                        case CargaConsola::EncComponente: e = enc_componente(c, l, r, aviso); break;
                        case CargaConsola::RenComponente: e = ren_componente(c, l, r, aviso); break;
                        case CargaConsola::EncVenta: e = enc_venta(c, l, r, aviso, encabezados_venta); break;
                        case CargaConsola::RenVenta: e = ren_venta(c, l, r, aviso, lineas_venta); break;
                        }
                        if (e == Efecto::Aplicada)
                            ++r.lineas_aplicadas;
                        else
                            ++r.lineas_pasadas;
                    } catch (const ErrorLinea& e) {
                        r.rechazadas.append({e.linea, e.mensaje});
                    } catch (const ErrorCampo& e) {
                        r.rechazadas.append({l.numero(), e.mensaje});
                    } catch (const ErrorBD& e) {
                        // a lost connection ends the load; a lock conflict runs it again from the start
                        if (e.conexion_perdida() || e.conflicto())
                            throw;
                        r.rechazadas.append({l.numero(), e.mensaje()});
                    }
                }
                // the rows kept to be written together; a failure among them names its line
                pagos.escribir(c, r);
                encabezados_venta.escribir(c, r);
                lineas_venta.escribir(c, r);
                std::stable_sort(r.rechazadas.begin(), r.rechazadas.end(),
                                 [](const LineaRechazada& a, const LineaRechazada& b) { return a.numero < b.numero; });
                if (!r.rechazadas.isEmpty()) {
                    r.estado = ResultadoCarga::Estado::Rechazada;
                    throw SinConfirmar{};
                }
                // Each document's totals come from its lines, at the date of its last line: the
                // documents of each date together.
                QMap<QDate, QList<QPair<QString, qlonglong>>> por_fecha;
                for (auto d = lineas_venta.documentos.cbegin(); d != lineas_venta.documentos.cend(); ++d) {
                    if (aviso)
                        aviso(d.key().first + u' ' + QString::number(d.key().second));
                    por_fecha[d.value()] << QPair<QString, qlonglong>(d.key().first, d.key().second);
                }
                for (auto f = por_fecha.cbegin(); f != por_fecha.cend(); ++f)
                    recalcular_totales_ventas_guardadas(f.value(), f.key(), [&](const QPair<QString, qlonglong>& d) {
                        return lineas_venta.escritas_de(d);
                    });
                if (borrar_antes)
                    c.ejecutar(QStringLiteral("DELETE FROM cargas_archivo WHERE carga = ? AND huella = ?"), {def.nombre, huella});
                try {
                    c.ejecutar(QStringLiteral("INSERT INTO cargas_archivo (carga, huella, archivo, lineas, usuario, fecha) "
                                              "VALUES (?, ?, ?, ?, ?, ?)"),
                               {def.nombre, huella, QFileInfo(ruta).fileName().left(255), r.lineas_aplicadas,
                                usuario_no_nulo(), ahora()});
                } catch (const ErrorBD& e) {
                    if (!es_clave_duplicada(e))
                        throw;
                    // Another workstation applied the same file meanwhile.
                    r.estado = ResultadoCarga::Estado::YaCargada;
                    throw SinConfirmar{};
                }
            });
        } catch (const SinConfirmar&) {
            return r;
        }
        r.estado = ResultadoCarga::Estado::Aplicada;
    } catch (const ErrorBD& e) {
        r.estado = ResultadoCarga::Estado::Fallida;
        r.mensaje = e.mensaje();
    }
    return r;
}

int copiar_componentes_p(const AvisoCarga& aviso)
{
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        struct Destino {
            int id;
            QString articulo;
            int lote;
        };
        QList<Destino> destinos;
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT enc_id, enc_art, enc_lote FROM enccomponente WHERE enc_art NOT LIKE 'P-%' "
                                   "ORDER BY enc_id"));
        for (; !rs.eof(); rs.siguiente())
            destinos.append({rs.entero(QStringLiteral("enc_id")), rs.texto(QStringLiteral("enc_art")),
                             rs.entero(QStringLiteral("enc_lote"))});
        rs.cerrar();
        int copiadas = 0;
        for (const Destino& d : destinos) {
            if (aviso)
                aviso(d.articulo);
            QString gemelo = d.articulo;
            gemelo.remove(u'.');
            copiadas += c.ejecutar(
                QStringLiteral("INSERT INTO rencomponente (ren_com, ren_art, ren_des, ren_uni, ren_cant) "
                               "SELECT ?, r.ren_art, r.ren_des, r.ren_uni, r.ren_cant FROM enccomponente e "
                               "INNER JOIN rencomponente r ON r.ren_com = e.enc_id WHERE e.enc_art = ? AND e.enc_lote = ? "
                               "ORDER BY r.ren_id"),
                {d.id, QStringLiteral("P-") + gemelo, d.lote});
        }
        return copiadas;
    });
}

QString texto_resultado_carga(const DefinicionCarga& d, const ResultadoCarga& r)
{
    Q_UNUSED(d);
    QString t;
    switch (r.estado) {
    case ResultadoCarga::Estado::Aplicada:
        t = QStringLiteral("Proceso Realizado con Éxito!!");
        break;
    case ResultadoCarga::Estado::Rechazada: {
        t = QStringLiteral("No se cargó nada: el archivo tiene %1 línea(s) rechazada(s).").arg(r.rechazadas.size());
        const int mostrar = std::min<int>(r.rechazadas.size(), 30);
        for (int i = 0; i < mostrar; ++i)
            t += QStringLiteral("\r\nLínea %1: %2").arg(r.rechazadas[i].numero).arg(r.rechazadas[i].motivo);
        if (r.rechazadas.size() > mostrar)
            t += QStringLiteral("\r\n... y %1 más").arg(r.rechazadas.size() - mostrar);
        break;
    }
    case ResultadoCarga::Estado::YaCargada:
        t = QStringLiteral("Este archivo ya fue cargado");
        if (r.cargado_el.isValid())
            t += QStringLiteral(" el ") + r.cargado_el.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        if (!r.cargado_por.isEmpty())
            t += QStringLiteral(" por ") + r.cargado_por;
        if (!r.archivo_cargado.isEmpty())
            t += QStringLiteral(" (") + r.archivo_cargado + u')';
        t += QStringLiteral(": no se carga de nuevo.");
        break;
    case ResultadoCarga::Estado::Fallida:
        t = QStringLiteral("No se cargó nada: ") + r.mensaje;
        break;
    }
    return t;
}

}  // namespace morvel
