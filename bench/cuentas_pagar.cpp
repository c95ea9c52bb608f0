// Payables: listing a supplier with 5,000 purchase documents (each with a payment line, so the
// status correction and the per-document figures have work to do), and recording one payment
// over 200 of them (one unit of work: header, 200 lines, statuses of the listed documents).
//   bench_cuentas_pagar [documents] [documents paid]   (defaults 5000 and 200; also measured at ten times fewer)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "volcado.h"
#include "core/ajustes_empresa.h"
#include "core/negocio/consultas.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "finance/payables/cuentas_pagar.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QMap>
#include <QTextStream>

#include <algorithm>
#include <functional>

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

// The raw floor of the list: the supplier's documents that take payments in the list's order,
// what was paid, credited (with the money returned on each credit note) and taxed on each, summed
// by document, and the withholdings' descriptions, as bare SELECTs with every value read (a
// server's driver makes a row's values only when they are read); `escribir`, when given, writes
// the statuses the listing corrects in one unit of work that commits, as the listing does. With
// `anterior`, the old floor: its documents unordered and those figures line by line, no value
// read, no returned money or descriptions, nothing written (printed beside the floor, "not the
// floor").
void suelo_lista(Conexion& c, bool anterior = false, const std::function<void()>& escribir = {})
{
    const auto leer = [&](const QString& sql) { anterior ? banco::leer_filas(c, sql) : banco::leer_filas_valores(c, sql); };
    // (on MariaDB the dates and amounts as the server's texts, as the list reads them; the old floor
    // through the driver)
    const bool texto = c.es_mysql() && !anterior;
    QStringList columnas{QStringLiteral("a.tipo_doc"), QStringLiteral("a.numero"), QStringLiteral("a.codprov"),
                         columna_leida(QStringLiteral("a.fecha_emision"), QStringLiteral("fecha_emision"), texto),
                         columna_leida(QStringLiteral("a.fecha_vence"), QStringLiteral("fecha_vence"), texto), QStringLiteral("a.status"),
                         QStringLiteral("a.mig")};
    for (const char* m : {"total", "dolar", "subtotal", "total_islr", "porc_ret_islr", "ret_stndo", "total_islr2", "porc_ret_islr2",
                          "ret_stndo2", "tiva", "tiva_adi", "porc_ret_iva", "piva_adi", "biva_adi"})
        columnas << columna_leida(QStringLiteral("a.") + QLatin1String(m), QLatin1String(m), texto);
    columnas << QStringLiteral("a.ret_islr") << QStringLiteral("a.ret_iva") << QStringLiteral("b.td_inventario");
    leer(QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", ")) +
         QStringLiteral(" FROM enccompra a LEFT JOIN tipo_doc b ON a.tipo_doc = b.td_tipo WHERE a.codprov = 'P1'") +
         (anterior ? QString() : QStringLiteral(" ORDER BY a.fecha_emision, a.tipo_doc, a.numero")));
    const auto sumar = [&](const char* claves, const char* monto, const char* desde) {
        const QString m = QLatin1String(monto);
        leer(QStringLiteral("SELECT %1, %2 FROM %3").arg(QLatin1String(claves), anterior ? m : QStringLiteral("SUM(%1)").arg(m),
                                                      QLatin1String(desde)) +
             (anterior ? QString() : QStringLiteral(" GROUP BY ") + QLatin1String(claves)));
    };
    sumar("r.tipo_doc, r.numero", "r.monto", "enc_cxp e INNER JOIN ren_cxp r ON r.id_mov = e.id_mov WHERE r.codprov = 'P1'");
    leer(QStringLiteral("SELECT tipo_doca, numeroa, total FROM enccompra WHERE codprov = 'P1' AND tipo_doca IS NOT NULL "
                        "AND tipo_doca <> tipo_doc"));
    sumar("fi_td, fi_doc", "fi_adic", "factura_igtf WHERE fi_cpr = 'P1'");
    sumar("imp_td, imp_nro_fc", anterior ? "imp_base" : "imp_base * imp_porc / 100 - imp_stndo", "imp_mun WHERE imp_codprov = 'P1'");
    if (anterior)
        return;
    sumar("e.tipo_dnc, e.nro_nc", "r.monto",
          "enc_cxc e INNER JOIN ren_cxc r ON r.id_mov = e.id_mov INNER JOIN enccompra a ON a.tipo_doc = e.tipo_dnc "
          "AND a.numero = e.nro_nc WHERE a.codprov = 'P1'");
    leer(QStringLiteral("SELECT ret_id, ret_descripcion FROM ret_islr"));
    leer(QStringLiteral("SELECT ret_id, ret_descripcion FROM ret_iva"));
    if (escribir) {
        Transaccion t(c);
        escribir();
        t.confirmar();
    }
}

// Writes to each of `numeros` (documents "XF" of "P1") the status beside it, one UPDATE per status
// and block of numbers.
void escribir_estados(Conexion& c, const std::vector<std::pair<QString, QString>>& numeros)
{
    QMap<QString, QVariantList> por_estado;
    for (const auto& [numero, status] : numeros) por_estado[status] << numero;
    for (auto g = por_estado.cbegin(); g != por_estado.cend(); ++g)
        for (qsizetype desde = 0; desde < g->size(); desde += 500) {
            const QVariantList bloque = g->mid(desde, 500);
            c.ejecutar(QStringLiteral("UPDATE enccompra SET status = ? WHERE codprov = 'P1' AND tipo_doc = 'XF' AND numero IN (") +
                           QStringList(bloque.size(), QStringLiteral("?")).join(u',') + u')',
                       QVariantList{g.key()} + bloque);
        }
}

// The raw floor of a payment, in one transaction that commits as the payment's unit of work does
// (the list it pays from is the window's, not read again): the paid documents locked (on MariaDB,
// a statement for them all), what the supplier's documents were paid, credited (with the money
// returned on each credit note) and taxed, summed by document, the header and its lines in one
// INSERT each, what is paid summed again and the paid documents' statuses in one UPDATE. Undone
// afterwards (not timed): the rows deleted and the statuses set back; SQLite's id sequence put
// back and MariaDB's counter left spent, as the floor rolled back before left them, so that the
// program's rows that follow take the ids they took beside it.
double suelo_pago(Conexion& c, const std::vector<DocumentoPago>& docs)
{
    QStringList marcas;
    QVariantList numeros;
    for (const DocumentoPago& d : docs) {
        marcas << QStringLiteral("?");
        numeros << d.numero;
    }
    const QString en = QStringLiteral(" AND numero IN (") + marcas.join(u',') + u')';
    // the statuses as they were, to set back
    std::vector<std::pair<QString, QString>> antes;
    if (!numeros.isEmpty()) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT numero, status FROM enccompra WHERE codprov = 'P1' AND tipo_doc = 'XF'") + en, numeros);
        for (; !rs.eof(); rs.siguiente()) antes.emplace_back(rs.campo(0).toString(), rs.campo(1).toString());
    }
    QVariant secuencia;
    if (c.es_sqlite()) {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'ren_cxp'"));
        if (!rs.eof()) secuencia = rs.campo(0);
    }
    const auto pagado = [&] {
        banco::leer_filas_valores(c, QStringLiteral("SELECT r.tipo_doc, r.numero, SUM(r.monto) FROM enc_cxp e INNER JOIN ren_cxp r "
                                                    "ON r.id_mov = e.id_mov WHERE r.codprov = 'P1' AND e.id_mov <> 0 GROUP BY r.tipo_doc, r.numero"));
    };
    const double ms = banco::medir_transaccion_ms(c, [&] {
        if (c.es_mysql() && !numeros.isEmpty())
            banco::leer_filas(c, QStringLiteral("SELECT numero FROM enccompra WHERE tipo_doc = 'XF' AND codprov = 'P1'") + en +
                                     QStringLiteral(" FOR UPDATE"),
                              numeros);
        pagado();
        banco::leer_filas_valores(c, QStringLiteral("SELECT a.tipo_doca, a.numeroa, a.total, a.total_islr * a.porc_ret_islr / 100, "
                                                    "a.tiva * a.porc_ret_iva / 100, (SELECT SUM(r.monto) FROM enc_cxc e INNER JOIN ren_cxc r "
                                                    "ON r.id_mov = e.id_mov WHERE e.tipo_dnc = a.tipo_doc AND e.nro_nc = a.numero) "
                                                    "FROM enccompra a INNER JOIN tipo_doc t ON a.tipo_doc = t.td_tipo WHERE t.td_nc = ? "
                                                    "AND a.codprov = 'P1'"),
                                  {sesion().dialecto_verdadero});
        banco::leer_filas_valores(c, QStringLiteral("SELECT imp_td, imp_nro_fc, SUM(imp_base * imp_porc / 100 - imp_stndo) FROM imp_mun "
                                                    "WHERE imp_codprov = 'P1' GROUP BY imp_td, imp_nro_fc"));
        c.ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, banco, fecha, tipo_mov, nro_mov, codprov, status, tipo_benef, usuario) "
                                  "VALUES (900000, 'B1', ?, 'DP', '99', 'P1', 'ACTIVO', 1, 'X')"),
                   {QDate(2025, 6, 1)});
        {
            banco::Lote r(c, QStringLiteral("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, monto, descripcion) VALUES "),
                          QStringLiteral("(900000, ?, ?, 'P1', ?, 'pago')"), 500);
            for (const DocumentoPago& d : docs) r.agregar({d.tipo, d.numero, d.saldo});
        }
        pagado();
        if (!numeros.isEmpty())
            c.ejecutar(QStringLiteral("UPDATE enccompra SET status = 'CANCELADO' WHERE codprov = 'P1' AND tipo_doc = 'XF'") + en, numeros);
    });
    {
        Transaccion t(c);
        c.ejecutar(QStringLiteral("DELETE FROM ren_cxp WHERE id_mov = 900000"));
        c.ejecutar(QStringLiteral("DELETE FROM enc_cxp WHERE id_mov = 900000"));
        escribir_estados(c, antes);
        if (!secuencia.isNull()) c.ejecutar(QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = 'ren_cxp'"), {secuencia});
        t.confirmar();
    }
    banco::vaciar_registro(c);
    return ms;
}

// The former floor of a payment: the whole list read again, the header, its lines in one INSERT
// and the statuses in one UPDATE, rolled back (no commit).
double suelo_pago_anterior(Conexion& c, const std::vector<DocumentoPago>& docs)
{
    Transaccion t(c);
    return banco::medir_ms([&] {
        suelo_lista(c);
        c.ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, banco, fecha, tipo_mov, nro_mov, codprov, status, tipo_benef, usuario) "
                                  "VALUES (900000, 'B1', ?, 'DP', '99', 'P1', 'ACTIVO', 1, 'X')"),
                   {QDate(2025, 6, 1)});
        {
            banco::Lote r(c, QStringLiteral("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, monto, descripcion) VALUES "),
                          QStringLiteral("(900000, ?, ?, 'P1', ?, 'pago')"), 500);
            for (const DocumentoPago& d : docs) r.agregar({d.tipo, d.numero, d.saldo});
        }
        QStringList marcas;
        QVariantList numeros;
        for (const DocumentoPago& d : docs) {
            marcas << QStringLiteral("?");
            numeros << d.numero;
        }
        if (!numeros.isEmpty())
            c.ejecutar(QStringLiteral("UPDATE enccompra SET status = 'CANCELADO' WHERE codprov = 'P1' AND tipo_doc = 'XF' AND numero IN (") +
                           marcas.join(u',') + u')',
                       numeros);
    });
}

void medir(Conexion& c, const char* nombre, int documentos, int pagados)
{
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    sesion().usuario_login = sesion().usuario_nombre = QStringLiteral("TESORERO");
    c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, id_banco) VALUES ('B1', 'Banco', 0, 1)"));
    c.ejecutar(QStringLiteral("DELETE FROM tipo_doc WHERE td_tipo = 'XF'"));
    c.ejecutar(QStringLiteral("INSERT INTO tipo_doc (td_tipo, td_desc, td_venta, td_fiscal, td_nc, td_pago) "
                              "VALUES ('XF', 'Factura compra', 0, -1, 0, -1)"));
    c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, nombre) VALUES ('P1', 'PROVEEDOR')"));
    const double cargar = banco::medir_ms([&] {
        Transaccion t(c);
        banco::Lote e(c, QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, fecha_emision, fecha_vence, subtotal, "
                                        "total, tiva, tiva_adi, status, mig, factor, dolar, total_islr, porc_ret_islr, ret_stndo, "
                                        "total_islr2, porc_ret_islr2, ret_stndo2, porc_ret_iva) VALUES "),
                      QStringLiteral("('XF', ?, 'P1', ?, ?, 100, 116, 16, 0, 'PENDIENTE', 0, 0, 0, 0, 0, 0, 0, 0, 0, 75)"));
        banco::Lote m(c, QStringLiteral("INSERT INTO enc_cxp (id_mov, banco, fecha, tipo_mov, nro_mov, codprov, status, tipo_benef, usuario) VALUES "),
                      QStringLiteral("(?, 'B1', ?, 'DP', ?, 'P1', 'PENDIENTE', 1, 'X')"));
        banco::Lote r(c, QStringLiteral("INSERT INTO ren_cxp (id_mov, tipo_doc, numero, codprov, monto, descripcion) VALUES "),
                      QStringLiteral("(?, 'XF', ?, 'P1', ?, 'abono')"));
        for (int i = 0; i < documentos; ++i) {
            const QString n = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
            e.agregar({n, QDate(2025, 1, 1).addDays(i % 365), QDate(2025, 2, 1).addDays(i % 365)});
            m.agregar({i + 1, QDate(2025, 3, 1), QString::number(i)});
            r.agregar({i + 1, n, i % 10 == 0 ? 104.0 : 10.0});
        }
        e.vaciar();
        m.vaciar();
        r.vaciar();
        t.confirmar();
    });
    banco::refrescar_estadisticas(c, {"enccompra", "enc_cxp", "ren_cxp"});
    banco::imprimir(nombre, qPrintable(QStringLiteral("cargar %1 compras con un abono").arg(documentos)), cargar);
    FiltroDocumentosCxp f;
    f.proveedor = QStringLiteral("P1");
    f.cancelados = true;
    std::vector<DocumentoCxp> lista;
    const double primera = banco::medir_ms([&] { lista = listar_documentos_cxp(c, f, QDate(2025, 6, 1)); });
    if (QFile v; banco::abrir_volcado(v, QStringLiteral("lista.%1.%2").arg(QLatin1String(nombre)).arg(documentos))) {
        QTextStream s(&v);
        for (const DocumentoCxp& d : lista)
            s << d.tipo << '|' << d.numero << '|' << d.emision.toString(Qt::ISODate) << '|' << d.vence.toString(Qt::ISODate) << '|'
              << d.status_guardado << '|' << d.status << '|' << banco::bits_doble(d.neto) << '|' << banco::bits_doble(d.neto_sin_redondear)
              << '|' << banco::bits_doble(d.saldo) << '|' << banco::bits_doble(d.islr) << '|' << banco::bits_doble(d.iva) << '|'
              << banco::bits_doble(d.subtotal) << '|' << d.ret_islr << '|' << d.ret_iva << '|' << d.desc_islr << '|' << d.desc_iva << '|'
              << int(d.inventario) << '|' << d.vencidos << '\n';
    }
    // the statuses the listing corrected: set back before each run that corrects them (untimed; a
    // server leaves a row whose values do not change unwritten), written again by the floor
    std::vector<std::pair<QString, QString>> guardados, corregidos;
    for (const DocumentoCxp& d : lista)
        if (d.status != d.status_guardado) {
            guardados.emplace_back(d.numero, d.status_guardado);
            corregidos.emplace_back(d.numero, d.status);
        }
    const auto reponer = [&] {
        Transaccion t(c);
        escribir_estados(c, guardados);
        t.confirmar();
        banco::vaciar_registro(c);
    };
    const auto suelo_corrige = [&] { suelo_lista(c, false, [&] { escribir_estados(c, corregidos); }); };
    banco::imprimir(nombre, qPrintable(QStringLiteral("listar %1 documentos (corrige %2 estados)").arg(lista.size()).arg(corregidos.size())),
                    primera);
    reponer();
    banco::imprimir_suelo(nombre, banco::medir_ms(suelo_corrige));
    banco::imprimir(nombre, "  the floor before (no value read, no status written; not the floor)", banco::medir_ms([&] { suelo_lista(c); }));
    banco::imprimir(nombre, "  the old floor (not the floor)", banco::medir_ms([&] { suelo_lista(c, true); }));
    // then in turns with its floor, the statuses set back before each
    const int veces = 5;
    const std::vector<double> corrige = banco::medianas_ms(
        veces, {[&] { lista = listar_documentos_cxp(c, f, QDate(2025, 6, 1)); }, suelo_corrige}, reponer);
    banco::imprimir(nombre, qPrintable(QStringLiteral("listar %1 documentos corrigiendo estados (mediana de %2)").arg(lista.size()).arg(veces)),
                    corrige[0]);
    banco::imprimir_suelo(nombre, corrige[1]);
    const std::vector<double> otra = banco::medianas_ms(
        veces, {[&] { lista = listar_documentos_cxp(c, f, QDate(2025, 6, 1)); }, [&] { suelo_lista(c); }});
    banco::imprimir(nombre, qPrintable(QStringLiteral("listar %1 documentos otra vez (mediana de %2)").arg(lista.size()).arg(veces)), otra[0]);
    banco::imprimir_suelo(nombre, otra[1]);
    banco::imprimir(nombre, "  the old floor (not the floor)", banco::medir_ms([&] { suelo_lista(c, true); }));

    PagoProveedor p;
    p.proveedor = QStringLiteral("P1");
    p.nombre_proveedor = p.beneficiario = QStringLiteral("PROVEEDOR");
    p.fecha = QDate(2025, 6, 1);
    p.forma = QStringLiteral("DP");
    p.numero = QStringLiteral("77");
    p.cuenta = QStringLiteral("B1");
    p.texto_cuenta = QStringLiteral("Banco");
    // the first `pagados` documents that owe something are paid in full, the next `pagados`
    // get a cent each in a second payment that passes the whole list
    std::vector<DocumentoPago> marcados, segundos;
    for (const DocumentoCxp& d : lista) {
        DocumentoPago dp{d.tipo, d.numero, d.emision.toString(QStringLiteral("dd/MM/yyyy")), d.neto, d.saldo, false};
        if (d.saldo > 0 && int(marcados.size()) < pagados) {
            dp.marcado = true;
            p.monto += d.saldo;
            marcados.push_back(dp);
        } else if (d.saldo > 0 && int(segundos.size()) < pagados) {
            segundos.push_back(dp);
        }
        p.documentos.push_back(dp);
    }
    const double suelo_pagar = suelo_pago(c, marcados);
    PagoProveedor solo = p;
    solo.documentos = marcados;
    const double pagar = banco::medir_ms([&] { guardar_pago_proveedor(c, solo); });
    banco::imprimir(nombre, qPrintable(QStringLiteral("pagar %1 documentos").arg(marcados.size())), pagar);
    banco::imprimir_suelo(nombre, suelo_pagar);
    // (after the program's payment, its ids given back: the program's rows keep the ids they took)
    banco::imprimir(nombre, "    suelo anterior: la lista leída otra vez, sin confirmar",
                    banco::sin_gastar_ids(c, "ren_cxp", [&] { return suelo_pago_anterior(c, marcados); }));
    // the window passes every listed document (their statuses are recomputed)
    p.numero = QStringLiteral("78");
    p.monto = 0.01 * segundos.size();
    for (DocumentoPago& d : p.documentos) {
        d.marcado = std::any_of(segundos.begin(), segundos.end(), [&](const DocumentoPago& s) { return s.numero == d.numero; });
        if (d.marcado) d.saldo = 0.01;
    }
    // its floor: the same reads and writes for the documents it pays (the list's other
    // statuses are recomputed and left as they were)
    std::vector<DocumentoPago> pagados_lista;
    for (const DocumentoPago& d : p.documentos)
        if (d.marcado) pagados_lista.push_back(d);
    const double suelo_pagar_lista = suelo_pago(c, pagados_lista);
    const double pagar_lista = banco::medir_ms([&] { guardar_pago_proveedor(c, p); });
    banco::imprimir(nombre, qPrintable(QStringLiteral("pagar con la lista de %1 documentos").arg(p.documentos.size())), pagar_lista);
    banco::imprimir_suelo(nombre, suelo_pagar_lista);
    // (after the program's payment, its ids given back: the program's rows keep the ids they took)
    banco::imprimir(nombre, "    suelo anterior: la lista leída otra vez, sin confirmar",
                    banco::sin_gastar_ids(c, "ren_cxp", [&] { return suelo_pago_anterior(c, pagados_lista); }));
    banco::imprimir_huellas(c, nombre, {"SELECT tipo_doc, numero, status FROM enccompra ORDER BY tipo_doc, numero",
                                        "SELECT id_mov, banco, fecha, tipo_mov, nro_mov, codprov, status, tipo_benef, usuario, comp_egr, concepto, "
                                        "beneficiario FROM enc_cxp ORDER BY id_mov", "SELECT * FROM ren_cxp ORDER BY id_registro"});
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int documentos = argc > 1 ? std::max(10, QString::fromLocal8Bit(argv[1]).toInt()) : 5000;
    const int pagados = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 200;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    // at ten times fewer documents first, so a cost that grows faster than the work shows
    for (const int n : {std::max(10, documentos / 10), documentos})
        banco::en_cada_base(conexion(), QStringLiteral("cuentas_pagar"), [&](const char* nombre) {
            medir(conexion(), nombre, n, std::max(1, n == documentos ? pagados : pagados / 10));
        });
    instalar_interfaz(nullptr);
    return 0;
}
