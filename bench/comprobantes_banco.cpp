// Bank vouchers: saving a new expense voucher of 5, 20 and 200 lines (one unit of work each, ids
// and voucher numbers taken inside it), reading it back, and proposing the next free cheque of an
// account with 10,000 and 1,000 cheques (half of them used), each beside its raw SQL floor. Each
// figure is the median of the times of its runs, one voucher (or one proposal) a run, in
// microseconds: a save takes from a tenth of a millisecond, and a mean printed to a tenth of a
// millisecond left the program's and the floor's figures to the rounding and to a slow commit.
//   bench_comprobantes_banco [vouchers per size]   (default 20)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
//   MORVEL_BENCH_VOLCADO=FOLDER writes the vouchers read back and the rows written (the server's
//   time of each header left out) to FOLDER/comprobantes_banco_<back end>.txt.
#include "banco.h"
#include "volcado.h"
#include "core/ajustes_empresa.h"
#include "core/rutinas/numeros_control.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "finance/comprobantes_banco.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

Comprobante comprobante(int lineas, int n)
{
    Comprobante v;
    v.clase = ClaseMovimiento::Egreso;
    v.cuenta = QStringLiteral("B1");
    v.fecha = QDate(2025, 3, 10);
    v.forma = QStringLiteral("DP");
    v.numero = QString::number(n);
    v.concepto = QStringLiteral("Pago de servicios");
    v.beneficiario = QStringLiteral("Proveedor");
    v.tipo_benef = 1;
    v.clave_benef = QStringLiteral("P1");
    for (int i = 0; i < lineas; ++i)
        v.lineas.push_back({QStringLiteral("5.1.%1").arg(i % 40), QStringLiteral("Renglón %1").arg(i), 10.0 + i, QVariant(), {}, {}, {}});
    if (qEnvironmentVariable("MORVEL_BENCH_VARIADAS") == QLatin1String("1")) {
        // odd data: accents, fractional amounts, a third of the lines paying a document
        v.observacion = QStringLiteral("Pago según órden Nº %1").arg(n);
        v.beneficiario = QStringLiteral("Proveedor Añil");
        for (int i = 0; i < lineas; ++i) {
            LineaComprobante& l = v.lineas[size_t(i)];
            l.descripcion = QStringLiteral("Renglón %1 de café").arg(i);
            l.monto = 10.37 + i * 1.005;
            if (i % 3 == 1) {
                l.tipo_doc = QStringLiteral("FA");
                l.numero = QString::number(1000 + i);
                l.codprov = QStringLiteral("p1");
            }
        }
    }
    return v;
}

// The raw floor of a save, the statements the save sends: before it the account and the
// beneficiary looked up, as a save checks that the company has them; then in one transaction, on a
// server, the account's row locked by a locking read (on SQLite the transaction holds the
// database's write lock), the last voucher number (the numbers are texts: their numeric maximum)
// and, after the account checked again as the writer of money movements checks it, the last
// movement id read (a save takes the next free one; on a server both read locking), the header
// written with the columns a save writes and its lines 100 to a statement.
// With `anterior`, the floor printed before: the account's row written over to lock it (a write
// the save does not do), no locking reads, no second check, the header with 11 columns and the
// lines in one statement.
void suelo_guardar(Conexion& c, const Comprobante& v, int id, bool anterior = false)
{
    banco::leer_filas_suelo(c, QStringLiteral("SELECT 1 FROM cuentas_bancarias WHERE codigo = ?"), {v.cuenta});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT 1 FROM proveedor WHERE codprov = ?"), {v.clave_benef});
    Transaccion t(c);
    if (anterior) {
        c.ejecutar(QStringLiteral("UPDATE cuentas_bancarias SET codigo = codigo WHERE codigo = ?"), {v.cuenta});
        banco::leer_filas_suelo(c, QStringLiteral("SELECT MAX(CAST(comp_egr AS UNSIGNED)) FROM enc_cxp WHERE banco = ?"), {v.cuenta});
        banco::leer_filas_suelo(c, QStringLiteral("SELECT MAX(id_mov) FROM enc_cxp"));
        c.ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, banco, fecha, tipo_mov, nro_mov, concepto, beneficiario, tipo_benef, codprov, "
                                  "status, comp_egr) VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?, 'PROCESADO', ?)"),
                   {id, v.cuenta, v.fecha, v.forma, v.numero, v.concepto, v.beneficiario, v.clave_benef, QString::number(id)});
        banco::Lote l(c, QStringLiteral("INSERT INTO ren_cxp (id_mov, cc_mov, descripcion, monto, fecha) VALUES "), 5, 1000);
        for (const LineaComprobante& r : v.lineas)
            l.agregar({id, r.cuenta_contable, r.descripcion, r.monto, v.fecha});
        l.vaciar();
        t.confirmar();
        return;
    }
    const bool servidor = !c.es_sqlite();
    const QLatin1String bloqueo(servidor ? " FOR UPDATE" : "");
    if (servidor)
        banco::leer_filas_suelo(c, QStringLiteral("SELECT 1 FROM cuentas_bancarias WHERE codigo = ? FOR UPDATE"), {v.cuenta});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT MAX(CAST(comp_egr AS UNSIGNED)) FROM enc_cxp WHERE banco = ?") + bloqueo, {v.cuenta});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT 1 FROM cuentas_bancarias WHERE codigo = ?"), {v.cuenta});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT MAX(id_mov) FROM enc_cxp") + bloqueo);
    c.ejecutar(QStringLiteral("INSERT INTO enc_cxp (id_mov, banco, fecha, tipo_mov, nro_mov, banco_mov, concepto, beneficiario, tipo_benef, "
                              "status, observacion, tipo_dnc, diferido, id_benef2, beneficiario2, recargo, id_obr, tipo, codcli, codprov, "
                              "id_trabajador, id_benef, banco_ing, nro_nc, comp_egr, usuario, hr) VALUES (?, ?, ?, ?, ?, NULL, ?, ?, 1, "
                              "'PENDIENTE', ?, '', 0, 0, '', 0, 0, NULL, NULL, ?, NULL, NULL, '', 0, ?, 'TESORERO', CURTIME())"),
               {id, v.cuenta, v.fecha, v.forma, v.numero, v.concepto.toUpper(), v.beneficiario,
                v.observacion.isNull() ? QStringLiteral("") : v.observacion, v.clave_benef, QStringLiteral("%1").arg(id, 10, 10, QLatin1Char('0'))});
    banco::Lote l(c, QStringLiteral("INSERT INTO ren_cxp (id_mov, descripcion, monto, cc_mov, id_cc, fecha) VALUES "), 6, 100);
    for (const LineaComprobante& r : v.lineas)
        l.agregar({id, r.descripcion, r.monto, r.cuenta_contable, r.id_cc, v.fecha});
    l.vaciar();
    t.confirmar();
}

// The raw floor of a load: the header and its lines in their order, with the columns the voucher
// takes from them. With `anterior`, the old floor: every column, stepped through unread.
void suelo_cargar(Conexion& c, int id, bool anterior = false)
{
    if (anterior) {
        banco::leer_filas(c, QStringLiteral("SELECT * FROM enc_cxp WHERE id_mov = ?"), {id});
        banco::leer_filas(c, QStringLiteral("SELECT * FROM ren_cxp WHERE id_mov = ? ORDER BY id_registro"), {id});
        return;
    }
    banco::leer_filas_suelo(c, QStringLiteral("SELECT banco, banco_ing, fecha, tipo_mov, nro_mov, concepto, beneficiario, tipo_benef, codprov, "
                                              "observacion, tipo_dnc, nro_nc, diferido, recargo, id_benef2, beneficiario2, id_obr "
                                              "FROM enc_cxp WHERE id_mov = ?"),
                            {id});
    banco::leer_filas_suelo(c, QStringLiteral("SELECT cc_mov, descripcion, monto, id_cc, tipo_doc, numero, codprov FROM ren_cxp "
                                              "WHERE id_mov = ? ORDER BY id_registro"),
                            {id});
}

// Every field of the voucher `id` as cargar_movimiento reads it back.
void volcar_comprobante(QTextStream& o, Conexion& c, int id)
{
    QString comprobante, estado;
    const Comprobante v = cargar_movimiento(c, ClaseMovimiento::Egreso, id, &comprobante, &estado);
    o << "comprobante " << id << '|' << comprobante << '|' << estado << '|'
      << QStringList{v.cuenta, v.otra_cuenta, v.fecha.toString(Qt::ISODate), v.forma, v.numero, v.concepto, v.beneficiario,
                     QString::number(v.tipo_benef), v.clave_benef, v.observacion, v.tipo_dnc, v.nro_nc, QString::number(int(v.diferido)),
                     QString::number(int(v.recargo)), QString::number(v.id_benef2), v.beneficiario2, QString::number(v.id_obra)}
             .join(u'|')
      << '\n';
    for (const LineaComprobante& l : v.lineas)
        o << "  " << QStringList{l.cuenta_contable, l.descripcion, banco::bits_doble(l.monto), l.id_cc.isNull() ? QStringLiteral("<null>") : l.id_cc.toString(),
                                 l.tipo_doc, l.numero, l.codprov}
                         .join(u'|')
          << '\n';
}

// The rows the saves wrote, every column but the header's time.
void volcar_filas(QTextStream& o, Conexion& c)
{
    for (const char* sql : {"SELECT * FROM enc_cxp ORDER BY id_mov", "SELECT * FROM ren_cxp ORDER BY id_registro"}) {
        o << sql << '\n';
        Recordset rs;
        rs.abrir(c, QString::fromLatin1(sql));
        for (; !rs.eof(); rs.siguiente()) {
            QStringList f;
            for (int i = 0; i < rs.cantidad_campos(); ++i)
                if (rs.nombre_campo(i).compare(QLatin1String("hr"), Qt::CaseInsensitive) != 0)
                    f << rs.nombre_campo(i) + u'=' + (rs.campo(i).isNull() ? QStringLiteral("<null>") : rs.campo(i).toString());
            o << f.join(u'|') << '\n';
        }
    }
}

// The median of the times of `veces` runs of `f` (given the run's number), each timed on its own.
double mediana_ms(int veces, const std::function<void(int)>& f)
{
    int i = 0;
    return banco::medianas_ms(veces, {[&] { f(i++); }})[0];
}

void medir(Conexion& c, const char* nombre, int cantidad)
{
    QFile archivo;
    const bool volcar = banco::abrir_volcado(archivo, QStringLiteral("comprobantes_banco_") + QLatin1String(nombre));
    QTextStream volcado(&archivo);
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    sesion().usuario_login = sesion().usuario_nombre = QStringLiteral("TESORERO");
    empresa().empresa_correlativo = -1;
    c.ejecutar(QStringLiteral("INSERT INTO cuentas_bancarias (codigo, descripcion, caja, id_banco) VALUES ('B1', 'Banco', 0, 1)"));
    // the vouchers' beneficiary (a save refuses a supplier the company does not have)
    c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P1', 'J', '301', 'Proveedor')"));
    int suelo_id = 900000;
    for (int lineas : {5, 20, 200}) {
        std::vector<int> ids;
        banco::vaciar_registro(c);
        const double guardar = mediana_ms(cantidad, [&](int i) { ids.push_back(guardar_comprobante(c, comprobante(lineas, i)).id_mov); });
        banco::imprimir_us(nombre, qPrintable(QStringLiteral("guardar un comprobante de %1 renglones").arg(lineas)), guardar);
        std::vector<Comprobante> v;
        for (int i = 0; i < cantidad; ++i)
            v.push_back(comprobante(lineas, i));
        const auto suelo = [&](bool anterior) {
            banco::vaciar_registro(c);
            const double ms = mediana_ms(cantidad, [&](int i) { suelo_guardar(c, v[size_t(i)], ++suelo_id, anterior); });
            // the floor's rows go, so the program's next ids are its own
            c.ejecutar(QStringLiteral("DELETE FROM ren_cxp WHERE id_mov >= 900000"));
            c.ejecutar(QStringLiteral("DELETE FROM enc_cxp WHERE id_mov >= 900000"));
            return ms;
        };
        banco::imprimir_suelo(nombre, suelo(false), true);
        banco::imprimir_suelo_sin_valores(nombre, [&] { return suelo(false); }, true);
        // (the former floor's lines take no ids: the program's next lines take those they took beside the two floors before)
        banco::imprimir_us(nombre, "  suelo anterior: la cuenta reescrita para bloquearla, sin lecturas que bloquean ni la segunda comprobación",
                           banco::sin_gastar_ids(c, "ren_cxp", [&] { return suelo(true); }));
        const double cargar = mediana_ms(cantidad, [&](int i) { cargar_movimiento(c, ClaseMovimiento::Egreso, ids[size_t(i)]); });
        banco::imprimir_us(nombre, qPrintable(QStringLiteral("cargar un comprobante de %1 renglones").arg(lineas)), cargar);
        if (volcar)
            for (int id : ids)
                volcar_comprobante(volcado, c, id);
        const auto suelo_carga = [&](bool anterior) {
            return mediana_ms(cantidad, [&](int i) { suelo_cargar(c, ids[size_t(i)], anterior); });
        };
        banco::imprimir_suelo(nombre, suelo_carga(false), true);
        banco::imprimir_suelo_sin_valores(nombre, [&] { return suelo_carga(false); }, true);
        banco::imprimir_us(nombre, "  every column, stepped through (old floor, not the floor)", suelo_carga(true));
    }
    if (volcar)
        volcar_filas(volcado, c);
    // at ten times fewer cheques first
    for (const int cheques : {1000, 10000}) {
        c.ejecutar(QStringLiteral("DELETE FROM cb_nro_cheques WHERE id_cb = 'B1'"));
        generar_serie_cheques(c, QStringLiteral("B1"), 1, cheques);
        c.ejecutar(QStringLiteral("UPDATE cb_nro_cheques SET usado = -1 WHERE numero <= ?"), {cheques / 2});
        const int veces = 50;
        int libre = 0;
        const double proponer = mediana_ms(veces, [&](int) { libre = buscar_siguiente_cheque_libre(QStringLiteral("B1")); });
        banco::imprimir_us(nombre, qPrintable(QStringLiteral("proponer el siguiente cheque libre (%1 cheques)").arg(cheques)), proponer);
        const auto suelo_cheque = [&] {
            return mediana_ms(veces, [&](int) {
                banco::leer_filas_suelo(c, QStringLiteral("SELECT MIN(numero) FROM cb_nro_cheques WHERE id_cb = ? AND usado = 0"),
                                        {QStringLiteral("B1")});
            });
        };
        banco::imprimir_suelo(nombre, suelo_cheque(), true);
        banco::imprimir_suelo_sin_valores(nombre, suelo_cheque, true);
        if (libre != cheques / 2 + 1)
            std::printf("%-8s cheque propuesto %d, se esperaba %d\n", nombre, libre, cheques / 2 + 1);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int cantidad = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    {
        QTemporaryDir dir;
        Conexion& c = conexion();
        c.abrir_sqlite(dir.filePath(QStringLiteral("bancos.db")), true);
        medir(c, "sqlite", cantidad);
        c.cerrar();
    }
    banco::en_base_mariadb(conexion(), QStringLiteral("bench_comprobantes_%1").arg(QCoreApplication::applicationPid()),
                           [&] { medir(conexion(), "mariadb", cantidad); });
    return 0;
}
