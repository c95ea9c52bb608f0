// Certificates of origin: the batch view of a month of 5,000 certificates (the selection, their
// records and the sheet), then the tape file of all of them with their tape numbers.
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
#include <QTemporaryDir>
#include <QUuid>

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
                                       "fact_comp, fecha_comp, nro_cinta) VALUES "),
                     17);
    for (int i = 0; i < cantidad; ++i)
        lote.agregar({QUuid::createUuid().toString(QUuid::WithoutBraces), QStringLiteral("CC"), i + 1, 1, 1,
                      kDia.addDays(i % 28), QStringLiteral("CAR%1").arg(i), QStringLiteral("MOT%1").arg(i),
                      QStringLiteral("P%1").arg(i), QStringLiteral("ROJO"), 2025, 2024, kDia, QStringLiteral("C%1").arg(i),
                      QString::number(1000 + i), kDia.addDays(i % 28), 0});
    lote.vaciar();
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
    banco::imprimir(nombre, "vista: selección del mes y datos de los registros", banco::medir_ms([&] {
                        datos = seleccion_cinta(kDia, kDia.addDays(30), false);
                        for (const DatosRegistroCinta& d : datos)
                            ids << d.id;
                    }));
    Hoja hoja;
    QStringList registros;
    banco::imprimir(nombre, "vista: registros de la cinta y hoja", banco::medir_ms([&] {
                        const EmpresaCertificado e = empresa_certificado();
                        registros << registro_cabecera_cinta(QStringLiteral("7"), QDateTime(kDia, QTime(10, 0)), e);
                        preparar_hoja_cinta(hoja, e);
                        int n = 0;
                        for (const DatosRegistroCinta& d : datos) {
                            registros << registro_certificado_cinta(d, ++n);
                            agregar_fila_certificado(hoja, d, n);
                        }
                        registros << registro_cierre_cinta(n);
                    }));
    std::printf("%-8s %lld certificados en la vista, %d filas en la hoja\n", nombre, qlonglong(ids.size()), hoja.filas());
    QTemporaryDir dir;
    ResultadoCinta r;
    banco::imprimir(nombre, "Confirmar: archivo de la cinta y sus números", banco::medir_ms([&] {
                        r = generar_cinta(dir.filePath(QStringLiteral("TXTMotos.txt")), 7, ids, QDateTime(kDia, QTime(10, 0)));
                    }));
    if (!r.correcto)
        std::printf("%-8s la cinta no se generó: %s\n", nombre, qPrintable(r.error));
    std::printf("%-8s %d certificados en la cinta 7\n", nombre, certificados_en_cinta(7));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int cantidad = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    InterfazBanco interfaz;
    instalar_interfaz(&interfaz);
    banco::en_cada_base(conexion(), QStringLiteral("certificados"), [&](const char* nombre) { medir(nombre, cantidad); });
    return 0;
}
