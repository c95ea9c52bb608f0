// Certificates of origin: the batch view of a month of 5,000 certificates (the selection, their
// records and the sheet), then the tape file of all of them with their tape numbers, each beside
// its raw SQL floor, at the size asked and at ten times fewer certificates.
//   bench_certificados [certificates]   (default 5000)
//   MORVEL_BENCH_MARIADB="host:port;user;password" also measures on that MariaDB server.
#include "banco.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "lines/certificados/archivo_cinta.h"
#include "lines/certificados/hoja_cinta.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>

using namespace morvel;

namespace {

class InterfazBanco : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
};

const QDate kDia(2025, 3, 1);

void preparar(Conexion& c, int cantidad)
{
    crear_estructura_empresa(c);
    actualizar_esquema_inicio(c);
    sesion().fijar(c.backend());
    sesion().usuario_login = sesion().usuario_nombre = QStringLiteral("CONTABLE");
    Transaccion t(c);
    c.ejecutar(QStringLiteral("INSERT INTO cert_empresa (nombre, rif, refeciv, ff_refeciv) VALUES ('Importadora', 'J-1', 'R-1', ?)"),
               {QDate(2027, 12, 31)});
    c.ejecutar(QStringLiteral("INSERT INTO cert_motos (id, marca, cod_marca, modelo, modelo_txt, clase_txt, tipo_txt, uso_txt, "
                              "combustible_txt, peso, carga, diametro, ejes, puestos) VALUES "
                              "(1, 'Marca', 'XY', 'RX 150', 'RX150', 'MOT', 'PAS', 'PAR', '1', 95, 150, 7, 2, 2)"));
    c.ejecutar(QStringLiteral("INSERT INTO cert_contenedor (id, nombre, rif, puerto_entrada, puerto_entrada_txt, dua, factura1, "
                              "refeciv, f_dua, fecha_emision, f_convenio) VALUES (1, 'Contenedor 1', 'J-12345678-9', "
                              "'Puerto Cabello', 'PC', 'D1', 'F9', 'R-9', ?, ?, ?)"),
               {kDia, kDia, QDate(2027, 12, 31)});
    c.ejecutar(QStringLiteral("INSERT INTO cert_color (idmoto, nombre, nombre2, codigo) VALUES (1, 'ROJO', '', 'RJ')"));
    banco::Lote lote(c, QStringLiteral("INSERT INTO certificado (id, tipo_doc, nro_doc, plantilla, idmoto, fecha_planilla, "
                                       "serial_car, serial_mot, placa, color_pri, ano_mod, ano_fab, fecha_emision, nro_cert, "
                                       "fact_comp, fecha_comp, nro_cinta, tcombustible) VALUES "),
                     18);
    for (int i = 0; i < cantidad; ++i)
        lote.agregar({QUuid::createUuidV5(QUuid(), QString::number(i)).toString(QUuid::WithoutBraces), QStringLiteral("CC"), i + 1, 1, 1,
                      kDia.addDays(i % 28), QStringLiteral("CAR%1").arg(i), QStringLiteral("MOT%1").arg(i),
                      QStringLiteral("P%1").arg(i), QStringLiteral("ROJO"), 2025, 2024, kDia, QStringLiteral("C%1").arg(i),
                      QString::number(1000 + i), kDia.addDays(i % 28), 0, QStringLiteral("GASOLINA")});
    lote.vaciar();
    t.confirmar();
}


// The raw floor of the view: the month's certificates with their models, containers and colour
// codes in one bare SELECT with their values read, and the issuing company. `de_venta`: only
// those made from scratch or of a stored sale, as the view selects them (without it, the floor
// printed before).
void suelo_vista(Conexion& c, bool de_venta = true)
{
    banco::leer_filas_valores(c, QStringLiteral("SELECT c.id, c.ano_mod, c.ano_fab, c.serial_car, c.serial_mot, c.placa, c.nro_cert, c.fact_comp, "
                                        "c.fecha_emision, c.fecha_comp, c.color_pri, c.tcombustible, c.rif_conc, c.asig_conc, c.nro_cinta, "
                                        "m.marca, m.cod_marca, m.modelo_txt, m.clase_txt, m.tipo_txt, m.uso_txt, m.combustible_txt, m.peso, "
                                        "m.carga, m.diametro, m.ejes, m.puestos, t.rif, t.puerto_entrada, t.puerto_entrada_txt, t.dua, "
                                        "t.factura1, t.refeciv, t.f_dua, t.fecha_emision, t.f_convenio, k.codigo FROM certificado c "
                                        "INNER JOIN cert_motos m ON m.id = c.idmoto INNER JOIN cert_contenedor t ON t.id = c.plantilla "
                                        "LEFT JOIN cert_color k ON k.idmoto = c.idmoto AND k.nombre = c.color_pri "
                                        "WHERE c.plantilla > 0 AND c.fecha_planilla BETWEEN ? AND ? AND c.nro_cinta = 0") +
                          (de_venta ? QStringLiteral(" AND (c.tipo_doc = 'CC' OR EXISTS (SELECT 1 FROM encventa v WHERE "
                                                     "v.tipo_doc = c.tipo_doc AND v.numero = c.nro_doc))")
                                    : QString()) +
                          QStringLiteral(" ORDER BY c.id"),
                      {kDia, kDia.addDays(30)});
    banco::leer_filas(c, QStringLiteral("SELECT nombre, rif, refeciv, ff_refeciv FROM cert_empresa"));
}

// The raw floor of "Confirmar": the certificates read again by their ids, 500 to a statement, the
// company, and the tape number written 500 ids to a statement in one transaction.
void suelo_confirmar(Conexion& c, const QStringList& ids, int cinta)
{
    for (qsizetype i = 0; i < ids.size(); i += 500) {
        const QStringList grupo = ids.mid(i, 500);
        banco::leer_filas_valores(c, QStringLiteral("SELECT c.id, c.ano_mod, c.ano_fab, c.serial_car, c.serial_mot, c.placa, c.nro_cert, "
                                            "c.fact_comp, c.fecha_emision, c.fecha_comp, c.color_pri, c.tcombustible, c.rif_conc, "
                                            "c.asig_conc, c.nro_cinta, m.marca, m.cod_marca, m.modelo_txt, m.clase_txt, m.tipo_txt, "
                                            "m.uso_txt, m.combustible_txt, m.peso, m.carga, m.diametro, m.ejes, m.puestos, t.rif, "
                                            "t.puerto_entrada, t.puerto_entrada_txt, t.dua, t.factura1, t.refeciv, t.f_dua, "
                                            "t.fecha_emision, t.f_convenio, k.codigo FROM certificado c "
                                            "LEFT JOIN cert_motos m ON m.id = c.idmoto LEFT JOIN cert_contenedor t ON t.id = c.plantilla "
                                            "LEFT JOIN cert_color k ON k.idmoto = c.idmoto AND k.nombre = c.color_pri WHERE c.id IN (") +
                                 QStringList(grupo.size(), QStringLiteral("?")).join(u',') + u')',
                          QVariantList(grupo.cbegin(), grupo.cend()));
    }
    banco::leer_filas(c, QStringLiteral("SELECT nombre, rif, refeciv, ff_refeciv FROM cert_empresa"));
    Transaccion t(c);
    for (qsizetype i = 0; i < ids.size(); i += 500) {
        const QStringList grupo = ids.mid(i, 500);
        QVariantList v{cinta};
        for (const QString& id : grupo)
            v << id;
        c.ejecutar(QStringLiteral("UPDATE certificado SET nro_cinta = ? WHERE id IN (") + QStringList(grupo.size(), QStringLiteral("?")).join(u',') +
                       u')',
                   v);
    }
    t.confirmar();
}

void medir(const char* nombre, int cantidad)
{
    Conexion& c = conexion();
    banco::imprimir(nombre, qPrintable(QStringLiteral("empresa y %1 certificados").arg(cantidad)),
                    banco::medir_ms([&] { preparar(c, cantidad); }));
    banco::refrescar_estadisticas(c, {"certificado", "cert_motos", "cert_contenedor", "cert_color"});
    QStringList ids;
    QList<DatosRegistroCinta> datos;
    const double seleccion = banco::medir_ms([&] {
        datos = seleccion_cinta(kDia, kDia.addDays(30), false);
        for (const DatosRegistroCinta& d : datos)
            ids << d.id;
    });
    banco::imprimir(nombre, "vista: selección del mes y datos de los registros", seleccion);
    Hoja hoja;
    QStringList registros;
    EmpresaCertificado e;
    const double vista = banco::medir_ms([&] {
        e = empresa_certificado();
        registros << registro_cabecera_cinta(QStringLiteral("7"), QDateTime(kDia, QTime(10, 0)), e);
        preparar_hoja_cinta(hoja, e);
        int n = 0;
        for (const DatosRegistroCinta& d : datos) {
            registros << registro_certificado_cinta(d, ++n);
            agregar_fila_certificado(hoja, d, n);
        }
        registros << registro_cierre_cinta(n);
    });
    banco::imprimir(nombre, "vista: registros de la cinta y hoja", vista);
    banco::imprimir(nombre, "vista entera", seleccion + vista);
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_vista(c); }));
    banco::imprimir(nombre, "  (suelo anterior: sin la condición de venta)", banco::medir_ms([&] { suelo_vista(c, false); }));
    std::printf("%-8s %lld certificados en la vista, %d filas en la hoja\n", nombre, qlonglong(ids.size()), hoja.filas());
    {
        // fingerprints of what the view built, to compare builds
        QCryptographicHash r(QCryptographicHash::Md5), h(QCryptographicHash::Md5);
        for (const QString& t : registros)
            r.addData(t.toUtf8() + '\n');
        for (int f = 1; f <= hoja.filas(); ++f)
            for (int k = 1; k <= 33; ++k)
                h.addData(hoja.texto(k, f).toUtf8() + '\t');
        std::printf("%-8s md5 de los registros %s, de la hoja %s\n", nombre, r.result().toHex().constData(), h.result().toHex().constData());
    }
    QTemporaryDir dir;
    ResultadoCinta r;
    banco::imprimir(nombre, "Confirmar: archivo de la cinta y sus números", banco::medir_ms([&] {
                        r = generar_cinta(dir.filePath(QStringLiteral("TXTMotos.txt")), 7, registros.mid(1, registros.size() - 2), e,
                                         QDateTime(kDia, QTime(10, 0)));
                    }));
    if (!r.correcto)
        std::printf("%-8s la cinta no se generó: %s\n", nombre, qPrintable(r.error));
    QFile archivo(dir.filePath(QStringLiteral("TXTMotos.txt")));
    if (archivo.open(QIODevice::ReadOnly))
        std::printf("%-8s md5 del archivo %s\n", nombre, QCryptographicHash::hash(archivo.readAll(), QCryptographicHash::Md5).toHex().constData());
    std::printf("%-8s %d certificados en la cinta 7\n", nombre, certificados_en_cinta(7));
    banco::imprimir_suelo(nombre, banco::medir_ms([&] { suelo_confirmar(c, ids, 8); }));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int cantidad = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    // at ten times fewer certificates first, so a cost that grows faster than the work shows
    for (const int parte : {10, 1})
        banco::en_cada_base(conexion(), QStringLiteral("certificados"),
                            [&](const char* nombre) { medir(nombre, std::max(1, cantidad / parte)); });
    return 0;
}
